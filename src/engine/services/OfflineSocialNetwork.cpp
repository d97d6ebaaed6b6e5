#include "engine/services/OfflineSocialNetwork.h"

#include "engine/services/ConfirmSheet.h"
#include "engine/services/ServiceOverlay.h"

namespace engine {
namespace {
constexpr Color LINK{48, 63, 159, 255};
}

OfflineSocialNetwork::OfflineSocialNetwork(std::string language)
    : state(std::make_shared<State>(State{std::move(language), ServiceTexts::LoadPackaged()})) {}

void OfflineSocialNetwork::Init(std::function<void()> onInitialized) {
    state->initialized = true;
    if (onInitialized) onInitialized();
}

void OfflineSocialNetwork::LogInWithReadPermissions(
    const std::vector<std::string>&, std::function<void(const LoginResult&)> onDone) {
    if (state->loggedIn) {
        // This completes inside the call, before it returns, so a caller must be ready for onDone
        // at that point.
        onDone(LoginResult{});
        return;
    }
    const ConfirmSheet sheet{LOGIN_SHEET,
                             Text("login_title"),
                             {{"Body", Text("login_body"), 30.0f, 200.0f, overlay::GREY}},
                             Text("login_confirm"),
                             Text("cancel")};
    // A sheet still open must not keep the state alive; if the network is gone, the answer is
    // reported but no log-in is recorded.
    std::weak_ptr<State> network = state;
    sheet.Show([network, onDone = std::move(onDone)](bool confirmed) {
        // Set before onDone runs, so a handler asking IsLoggedIn already sees the new value.
        if (const auto s = network.lock(); s && confirmed) s->loggedIn = true;
        onDone(LoginResult{.cancelled = !confirmed});
    });
}

void OfflineSocialNetwork::ShareLink(const std::string& address, const std::string& title,
                                     const std::string& description,
                                     std::function<void(const ShareResult&)> onDone) {
    ConfirmSheet sheet{SHARE_SHEET, Text("share_title"), {}, Text("share_confirm"), Text("cancel")};
    sheet.lines.push_back({"LinkTitle", title, 36.0f, 56.0f, overlay::INK, true});
    // An address breaks only between its parts, smaller if it must, never inside a word.
    sheet.lines.push_back({"LinkAddress", address, 26.0f, 70.0f, LINK, false, 16.0f});
    if (!description.empty())
        sheet.lines.push_back({"LinkDescription", description, 28.0f, 90.0f, overlay::GREY});
    // Clear of the confirm button below: two lines, smaller if the language needs a third.
    sheet.lines.push_back(
        {"Note", Text("share_offline"), 26.0f, 80.0f, overlay::GREY, false, 20.0f});
    // Nothing leaves the device: a confirmed sheet reports that nothing was posted, never a
    // completed share.
    sheet.Show([onDone = std::move(onDone)](bool confirmed) {
        onDone(confirmed ? ShareResult{.error = NOT_POSTED} : ShareResult{.cancelled = true});
    });
}

}  // namespace engine
