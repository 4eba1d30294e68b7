/*
 * Registers a callback with the runtime that decides whether the game may quit, and turns the
 * first try into a question when progress is unsaved.
 */
#include "reader/quit_guard.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "reader/confirmation.h"
#include "saves/unsaved_progress.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<QuitGuard>("QuitGuard");
}

void QuitGuard::OnStart() {
    GetRuntime().SetQuitGuard([this] { return AllowQuit(); });
}

// The callback holds `this`, so it must be gone before the component is.
void QuitGuard::OnDestroy() { GetRuntime().SetQuitGuard({}); }

bool QuitGuard::AllowQuit() {
    auto* asking = Confirmation::Instance();
    if (!UnsavedProgress::InGameInProgress() || !asking || asking->IsOpen()) return true;
    auto* runtime = &GetRuntime();
    return !asking->Ask({"Quit the game?", "You have played on since your last save. An auto-save keeps your place.",
                         "Quit", "Stay", [runtime] { runtime->RequestQuit(); }});
}

}  // namespace Larkspur::Moonhollow
