#pragma once
// Draws the debug console registry (engine/debug) as a Dear ImGui window: a collapsing header per
// category, a button per action, an editor per property (read-only ones as text). Call between
// ImGui::NewFrame and ImGui::Render.
namespace eng::frontend {

void DrawDebugConsole(bool& open);

} // namespace eng::frontend
