#pragma once

#include "platform/scene/Task.h"

namespace quillomo {

class Node;
struct Services;
struct WelfareRow;

/// The periods of unlimited stamina that are offered the first time that stamina runs short.
enum class WelfareOffer { Permanent, OneDay, FreeHour };

[[nodiscard]] const WelfareRow& welfarePrices(Services& services);

/// Refills stamina and uses the offer up at once, and grants the period when it has been paid for.
/// `onGranted` follows if the screen is still there.
void answerWelfare(Services& services, const Node& screen, WelfareOffer offer, Callback onGranted);

} // namespace quillomo
