/*
 * Keeps the typed code and sends it through the redeem service, with a loading overlay over the
 * dialog until the reply. The edit box only updates code_; submit() reads code_ and never the box.
 */
#include "app/scenes/settings/RedeemEntry.h"

#include "app/modules/Services.h"
#include "app/ui/UIUtils.h"
#include "platform/widgets/EditBox.h"

namespace quillomo {

namespace {

constexpr Size BOX_SIZE{300, 40};
constexpr Color PLACEHOLDER_COLOR = Color::hex(0xb99a72);

} // namespace

RedeemEntry::RedeemEntry(Services& services, Node& dialog, RedeemRoutes routes)
    : services_(services), dialog_(dialog), routes_(routes) {
    creSprite(services, *this, "exchange_input_frame.png");
    auto& box = add<EditBox>(services.resources, EditBoxOptions{.size = BOX_SIZE,
                                                                .style = {.size = 30, .color = colors::INK},
                                                                .maxLength = Redeem::CODE_LENGTH,
                                                                .placeholder = "请输入您的兑换码",
                                                                .placeholderColor = PLACEHOLDER_COLOR});
    box.onEditEnded([this, &box] { code_ = box.text(); });
}

void RedeemEntry::submit() {
    // Captures the services alone, so showing the goods needs nothing of this entry.
    const auto showGrant = [&services = services_](const RewardList& goods) { showReward(services, goods); };
    // overlay_ is read when the reply comes, not now, since it is filled only below, once send()
    // has returned true.
    const auto onReply = [this] { overlay_.remove(); };
    if (services_.redeem.send(
            {.code = code_, .routes = routes_, .entry = *this, .onReply = onReply, .showGrant = showGrant}))
        overlay_ = showLoading(services_, "正在兑换", &dialog_).display;
}

} // namespace quillomo
