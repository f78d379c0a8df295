// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// A fuzz target's checks over the inputs it keeps as seeds, one file after
// another, without libFuzzer: the fixed sample the everyday loop runs (the
// fuzzers themselves run for a minute each in the whole test run). A wrong
// answer aborts, as under the fuzzer; the input that was being read is
// named first.
//   replay_NAME FOLDER...
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size);

namespace {

// The input being checked, for the abort's message.
std::string current;

extern "C" void nameTheInput(int)
{
    const std::string line = "the checks fail on the input " + current + "\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        for (const auto &entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    std::signal(SIGABRT, nameTheInput);
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs in the folders given\n");
        return 1;
    }
    for (const auto &path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        current = path.string();
        LLVMFuzzerTestOneInput(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs checked\n", inputs.size());
    return 0;
}
