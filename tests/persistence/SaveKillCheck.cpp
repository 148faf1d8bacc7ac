// The save survives being killed at any moment: a child process saves a growing and shrinking
// inventory in a loop, the parent kills it at random moments, and after every kill the save
// must load as one of the versions the child wrote, never as garbage.
//
//   save_kill_check FOLDER [ROUNDS]

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/persistence/LoadSave.h"

namespace {
// Version k: a deck card counting k, and an inventory that rises to 60 entries and falls again,
// so that shorter saves follow longer ones.
LoadSave::SavePlayer Version(int k) {
    LoadSave::SavePlayer player;
    const int size = k % 120 < 60 ? k % 120 : 120 - k % 120;
    for (int i = 0; i < size; ++i) player.inventory.emplace_back("Item" + std::to_string(i * k), k, i, i % 2 == 0);
    player.cards.emplace_back(CardId::Empty, 1);
    player.cards.emplace_back(CardId::RouterBossKilled, k);
    return player;
}

[[noreturn]] void SaveForever() {
    for (int k = 1;; ++k)
        if (!LoadSave::SaveObject(Version(k), LoadSave::FILE_NAME)) std::_Exit(3);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_kill_check FOLDER [ROUNDS]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
    std::filesystem::remove_all(folder);
    DataFolder::Set(folder);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pause(0, 3000);

    // A first version before any child runs: on a slow or busy machine a child may not finish its
    // first save before the kill, and every round must still have a save to check.
    if (!LoadSave::SaveObject(Version(1), LoadSave::FILE_NAME)) {
        std::fprintf(stderr, "the first save failed\n");
        return 2;
    }
    int loaded = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("fork");
            return 2;
        }
        if (child == 0) SaveForever();
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "round %d: the saving child stopped by itself (status %d)\n", round, status);
            return 1;
        }
        const std::optional<LoadSave::SavePlayer> player = LoadSave::LoadObject<LoadSave::SavePlayer>(LoadSave::FILE_NAME);
        if (!player || player->cards.size() != 2 || !(*player == Version(player->cards[1].count))) {
            std::fprintf(stderr, "round %d: the save after a kill is not a version the child wrote\n", round);
            return 1;
        }
        ++loaded;
    }
    std::printf("%d kills, %d saves loaded after them\n", rounds, loaded);
    return 0;
}
