#include <chrono>
#include <cstdio>
#include <string>

#include "bake_context.h"
#include "overlay.h"

// bake CONTENT_DIR OUTPUT_DIR [OVERLAY_DIR]
// With an overlay, its files stand in for the content's files of the same paths, and add to them.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bake CONTENT_DIR OUTPUT_DIR [OVERLAY_DIR]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    bake::BakeContext context{argv[1], argv[2], {}};
    if (argc == 4) {
        context.contentDir = context.outputDir / ".bake" / "content";
        context.problems = bake::MergeOverlay(argv[1], argv[3], context.contentDir);
    }
    bool ok = bake::BakeModels(context);
    ok = bake::BakeTables(context) && ok;
    ok = bake::BakeSounds(context) && ok;
    ok = bake::BakeEffects(context) && ok;
    ok = bake::BakeDesktop(context) && ok;
    for (const auto& problem : context.problems) std::fprintf(stderr, "bake: %s\n", problem.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("bake: %zu input(s) redone in %.3f s\n", context.redone.size(), seconds);
    return ok && context.problems.empty() ? 0 : 1;
}
