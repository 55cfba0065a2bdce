#pragma once
// A developer aid of the headless executable: a line typed on its standard input presses the
// button of the newest open dialog or of a named object, since nobody can touch its screen.

#include <string>

#include "engine/Event.h"

namespace Engine {
class Player;
}

namespace Varko::App {

/// Reads the standard input without blocking, once per frame, in the early-update stage (no
/// thread). An empty line presses the topmost dialog's (in drawing order) "ButtonOk", "ButtonYes", "ButtonGreen",
/// "ButtonCollect" (a prize window's) or "ButtonClose", the first of them it has;
/// "tap <path>" clicks the button of the active scene object the path names (newest root first);
/// "hold <path> <seconds>" presses that object's pressable control (a spin button) and releases
/// it after the seconds of real time; "q" quits; "`" presses the back-quote key (the developer
/// console) and "esc" (or a lone escape character) the Escape key. While the console is open any
/// other non-empty line goes into its command line followed by Return. Lines are capped at 256
/// bytes; at the end of the input it stops reading.
/// A path is names joined by "/" ("Popup/Lot#3/ButtonBuy"): each name is an object's (a copy's
/// "(Clone)" suffix ignored) at any depth below the previous one's object, the last one's carrying
/// the button (or control); "#N" takes the N-th such object in depth-first child order (among the
/// roots, newest first), else the first under which the rest of the path matches.
/// A press (Enter or "tap") on a button that is shown but does not take input yet waits for it
/// for up to 30 s of real time (a box of the collect game while its round is dealt), retried each
/// frame, until the next line.
/// A press lands where a touch would: on a button that something drawn over it takes the touch
/// from (an open window's backdrop, a transition's touch blocker; `Engine::Raycast::CoveredBy`)
/// it is refused with a line "refused: … is covered by …".
/// "state" logs one line with the open windows, whether the HUD bars are blocked and the
/// navigation's top content (what a tour checks at its end).
class ConsoleButtons final {
public:
    explicit ConsoleButtons(Engine::Player& player);
    ~ConsoleButtons();
    ConsoleButtons(const ConsoleButtons&) = delete;
    ConsoleButtons& operator=(const ConsoleButtons&) = delete;

    /// Handles one line (tests call it directly).
    static void HandleLine(const std::string& line);
    /// The per-frame work besides reading: releases due holds and retries a waiting press.
    static void Tick();

private:
    void Poll();

    Engine::Player& player;
    Engine::SubscriptionId callback = 0;
    std::string pending;
    bool open = true;
};

}  // namespace Varko::App
