#include <cstdio>

#include "bake_context.h"

// bake CONTENT_DIR OUTPUT_DIR
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake CONTENT_DIR OUTPUT_DIR\n");
        return 2;
    }
    bake::BakeContext context{argv[1], argv[2], {}};
    bool ok = bake::BakeModels(context);
    ok = bake::BakeTables(context) && ok;
    ok = bake::BakeSounds(context) && ok;
    for (const auto& problem : context.problems) std::fprintf(stderr, "bake: %s\n", problem.c_str());
    return ok && context.problems.empty() ? 0 : 1;
}
