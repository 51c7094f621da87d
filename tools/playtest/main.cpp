#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/read_number.h"
#include "playtest/driver.h"

namespace {

constexpr const char* USAGE = "usage: playtest [--data DIR] [--seed N] [--size WxH] [SCRIPT]\n";
constexpr int MIN_SIDE = 64;  // pixels of a screen's width or height
constexpr int MAX_SIDE = 8192;

bool ParseSize(const std::string& text, glm::ivec2& size) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < MIN_SIDE ||
        h < MIN_SIDE || w > MAX_SIDE || h > MAX_SIDE)
        return false;
    size = {w, h};
    return true;
}

}  // namespace

// Reads one command a line and answers each with one line of JSON; exits 1 if any failed.
int main(int argc, char** argv) {
    playtest::DriverOptions options;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            auto seed = engine::ReadNumber<unsigned long long>(argv[++i]);
            if (!seed) {
                std::fputs(USAGE, stderr);
                return 2;
            }
            options.seed = *seed;
        } else if (arg == "--size" && hasValue) {
            if (!ParseSize(argv[++i], options.size)) {
                std::fputs(USAGE, stderr);
                return 2;
            }
        } else if (!arg.empty() && arg[0] != '-' && script.empty()) {
            script = arg;
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "playtest: cannot read %s\n", script.c_str());
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    playtest::Driver driver(options);
    for (std::string line; std::getline(in, line);) {
        if (auto answer = driver.Run(line)) {
            std::cout << answer->dump() << std::endl;
        }
    }
    return driver.AnyFailed() ? 1 : 0;
}
