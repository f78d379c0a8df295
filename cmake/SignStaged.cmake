# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Telvora developers
# Run by CPack before it packs: signs the staged telvora.exe when a
# certificate is given (see packaging/windows/sign.sh).
execute_process(COMMAND ${CPACK_TELVORA_SIGN} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/telvora.exe
                COMMAND_ERROR_IS_FATAL ANY)
