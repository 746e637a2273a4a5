/*
 * Logs out and waits for the answers only when someone is logged in and a current save exists;
 * otherwise the result stays true, while R2UServerManager::LogOut is called either way.
 */
#include "support/sign_out.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"
#include "core/save/vyx_save_parser.h"
#include "engine/web/web.h"

using namespace Backend;
using namespace Core;

namespace {

constexpr double PatienceSeconds = 60;

}

bool SignOutAsTheGameDoes(bool keysWereLocked) {
    bool answered = true;
    if (LoginManager::IsLoggedIn() && vyxSaveParser::GetCurrentSave()) {
        LoginManager::Logout();
        answered = Web::FinishCalls(PatienceSeconds);
    }
    if (vyxPrefs::IsLocked() && !keysWereLocked)
        vyxPrefs::Unlock();
    R2UServerManager::LogOut();
    return answered;
}
