# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Run by CPack before it packs, after the signing: every staged file and
# folder gets the one time of PackTime.cmake, so that the installer, which
# keeps each file's time, is the same bytes from one build to the next.
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)
