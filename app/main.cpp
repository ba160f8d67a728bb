// gorran: the game's command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace {

void PrintHelp() {
    std::puts(
        "usage: gorran <command> [options]\n"
        "\n"
        "commands:\n"
        "  play        boot the first scene and play\n"
        "  help        this text\n"
        "\n"
        "options:\n"
        "  --frames N  run N frames (default 120)\n");
}

int Play(int argc, char** argv) {
    int frames = 120;
    for (int i = 0; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::stoi(argv[++i]);
    }
    eng::Engine engine;
    eng::SceneManager::Register("Boot", [] {});
    eng::SceneManager::LoadScene("Boot");
    for (int f = 0; f < frames; ++f) engine.Tick(1.f / 60.f);
    std::printf("gorran: booted an empty first scene headless and ran %d frames (%.2f s of game time)\n", frames,
                eng::Time::time());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "help") == 0 || std::strcmp(argv[1], "--help") == 0) {
        PrintHelp();
        return argc < 2 ? 1 : 0;
    }
    std::string_view command = argv[1];
    if (command == "play") return Play(argc - 2, argv + 2);
    std::fprintf(stderr, "gorran: unknown command '%s' (try --help)\n", argv[1]);
    return 2;
}
