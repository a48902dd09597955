#pragma once
// The pointer buttons as the player works them, whatever the event system makes of them (it may be
// switched off, or the press may hit nothing): the primary mouse button and the fingers. The
// window and the input replay report each press and release in the App's Input stage; game code
// asks what happened in the current frame.
//
//   if (eng::PointerInput::ReleasedThisFrame()) clickSound->Play();
//
// The state is the live App's: a fresh App starts with nothing pressed.
namespace eng {

class PointerInput {
public:
    // pointerId as the event system counts them: the mouse -1, fingers 0, 1, ...
    static void Press(int pointerId);
    static void Release(int pointerId);

    // The primary mouse button or a finger went down / came up during the current frame.
    [[nodiscard]] static bool PressedThisFrame();
    [[nodiscard]] static bool ReleasedThisFrame();
    // The primary mouse button or a finger is down now.
    [[nodiscard]] static bool IsHeld();
};

} // namespace eng
