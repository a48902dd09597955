#pragma once
// Draws the debug console registry (engine/debug) as a Dear ImGui window: a collapsing header per
// category, a button per action, an editor per property (read-only ones as text). Call between
// ImGui::NewFrame and ImGui::Render. The window stays inside the game's window, however small.
#include <string>

namespace eng::frontend {

void DrawDebugConsole(bool& open);

// An option's name as the console labels it: a building or board id in it
// ("b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]") reads as the name in its brackets
// ("fireplace"). The option keeps its own name; only its label changes.
std::string OptionLabel(const std::string& name);

} // namespace eng::frontend
