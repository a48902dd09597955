// Each module of engine/ and game/ is one CMake target (`thaw_module(<target> DEPS ...)` in its
// folder's CMakeLists.txt, its sources every file below that folder). A file of a module may include
// the headers of its own module and of the modules its target lists, directly or through the modules
// those list in turn: CMake hands a listed target's own listing on, so a header reached that way
// builds and links as well. Any other include of "engine/..." or "game/..." is a dependency arrow
// that CMake does not show, and fails here with the file, the line and the target to add.
// app/ is not checked: its targets are composed by hand and link the whole game through the scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/storage/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Module {
    std::string Target;
    std::string Dir; // relative to the repository, e.g. "game/ui/popups"
    std::vector<std::string> Deps;
};

std::string WithoutComments(const std::string& cmake) {
    std::string out;
    std::istringstream in(cmake);
    for (std::string line; std::getline(in, line);) {
        out += line.substr(0, line.find('#'));
        out += '\n';
    }
    return out;
}

// Every thaw_module call below <root>/engine and <root>/game, with the thaw_ targets of its DEPS.
std::vector<Module> ReadModules(const fs::path& root) {
    std::vector<Module> modules;
    for (const char* top : {"engine", "game"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.path().filename() != "CMakeLists.txt") continue;
            const std::string text = WithoutComments(eng::test::ReadFile(entry.path()));
            const std::size_t call = text.find("thaw_module(");
            if (call == std::string::npos) continue;
            const std::size_t open = call + std::string("thaw_module(").size();
            std::istringstream args(text.substr(open, text.find(')', open) - open));
            Module module;
            module.Dir = fs::relative(entry.path().parent_path(), root).generic_string();
            args >> module.Target;
            bool inDeps = false;
            for (std::string word; args >> word;) {
                if (word == "DEPS") {
                    inDeps = true;
                } else if (inDeps && word.rfind("thaw_", 0) == 0) {
                    module.Deps.push_back(word);
                }
            }
            modules.push_back(std::move(module));
        }
    }
    return modules;
}

// The module whose folder holds the path (the deepest such folder), or null.
const Module* Owner(const std::vector<Module>& modules, const std::string& path) {
    const Module* owner = nullptr;
    for (const Module& module : modules) {
        if (path.rfind(module.Dir + "/", 0) != 0) continue;
        if (owner == nullptr || module.Dir.size() > owner->Dir.size()) owner = &module;
    }
    return owner;
}

std::set<std::string> Listed(const std::map<std::string, const Module*>& byTarget, const Module& module) {
    std::set<std::string> listed;
    std::vector<std::string> pending = module.Deps;
    while (!pending.empty()) {
        const std::string target = pending.back();
        pending.pop_back();
        if (!listed.insert(target).second) continue;
        const auto found = byTarget.find(target);
        if (found == byTarget.end()) continue;
        pending.insert(pending.end(), found->second->Deps.begin(), found->second->Deps.end());
    }
    return listed;
}

// One line per include of a module the including module's target does not list.
std::vector<std::string> UnlistedIncludes(const fs::path& root) {
    const std::vector<Module> modules = ReadModules(root);
    std::map<std::string, const Module*> byTarget;
    for (const Module& module : modules)
        byTarget[module.Target] = &module;

    static const std::regex include(R"(^\s*#\s*include\s*"((engine|game)/[^"]+)\")");
    std::vector<std::string> faults;
    for (const Module& module : modules) {
        const std::set<std::string> listed = Listed(byTarget, module);
        for (const auto& entry : fs::recursive_directory_iterator(root / module.Dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (Owner(modules, file) != &module) continue; // a nested module's file is checked there
            std::istringstream in(eng::test::ReadFile(entry.path()));
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch match;
                if (line.find("include") == std::string::npos || !std::regex_search(line, match, include))
                    continue;
                const std::string header = match[1];
                const Module* target = Owner(modules, header);
                const std::string where =
                    file + ":" + std::to_string(number) + " includes \"" + header + "\"";
                if (target == nullptr) {
                    faults.push_back(where + ", which no module holds");
                } else if (target != &module && listed.count(target->Target) == 0) {
                    faults.push_back(where + " of " + target->Target + ", which the DEPS of " +
                                     module.Target + " (" + module.Dir + "/CMakeLists.txt) do not list");
                }
            }
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

TEST(ModuleDependenciesTest, EveryIncludeOfAnotherModuleIsListedInTheIncludingTarget) {
    const fs::path root = THAW_SOURCE_DIR;
    ASSERT_GT(ReadModules(root).size(), 10u) << "no modules found below " << root;
    const std::vector<std::string> faults = UnlistedIncludes(root);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// A small tree of its own shows that the check finds what it must and lets through what it may.
TEST(ModuleDependenciesTest, FindsUnlistedIncludesAndAcceptsOwnDirectAndTransitiveOnes) {
    const eng::test::TempDir tree;
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((tree.Path() / file).parent_path());
        eng::test::WriteFile(tree.Path() / file, text);
    };
    write("engine/core/CMakeLists.txt", "thaw_module(thaw_engine_core)\n");
    write("engine/core/Clock.h", "#pragma once\n");
    write("engine/rx/CMakeLists.txt", "thaw_module(thaw_engine_rx DEPS thaw_engine_core)\n");
    write("engine/rx/Subject.h", "#include \"engine/core/Clock.h\"\n#include \"engine/rx/Other.h\"\n");
    write("engine/rx/Other.h", "#pragma once\n");
    // Listed over two lines, with a comment and a package target among the DEPS.
    write("game/board/CMakeLists.txt", "# the board\nthaw_module(thaw_game_board DEPS thaw_engine_rx\n"
                                       "            nlohmann_json::nlohmann_json) # no ui\n");
    write("game/board/Board.cpp", "#include \"engine/core/Clock.h\"\n"    // through thaw_engine_rx
                                  "#include \"engine/rx/Subject.h\"\n"    // listed
                                  "  #  include \"engine/ui/Canvas.h\"\n" // no module holds it
                                  "// #include \"game/ui/popups/Popup.h\"\n"
                                  "#include <vector>\n");
    write("game/ui/CMakeLists.txt", "thaw_add_subdirectories(.)\n");
    write("game/ui/popups/CMakeLists.txt", "thaw_module(thaw_game_popups DEPS thaw_engine_core)\n");
    write("game/ui/popups/Popup.h", "#include \"game/board/Board.h\"\n");
    write("engine/core/Log.cpp", "#include \"engine/rx/Subject.h\"\n");

    const std::vector<std::string> expected = {
        "engine/core/Log.cpp:1 includes \"engine/rx/Subject.h\" of thaw_engine_rx, which the DEPS of "
        "thaw_engine_core (engine/core/CMakeLists.txt) do not list",
        "game/board/Board.cpp:3 includes \"engine/ui/Canvas.h\", which no module holds",
        "game/ui/popups/Popup.h:1 includes \"game/board/Board.h\" of thaw_game_board, which the DEPS of "
        "thaw_game_popups (game/ui/popups/CMakeLists.txt) do not list",
    };
    EXPECT_EQ(UnlistedIncludes(tree.Path()), expected);
}

} // namespace
