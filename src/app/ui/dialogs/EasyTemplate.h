#pragma once

#include <functional>
#include <string>

namespace quillomo {

class Node;
struct Services;

enum class EasyContent { None, ShareForDiamonds };

/// A simple window with one button, "领取". Its action is handed the window, and removes it when it is done.
/// The title and the button's picture may be empty.
void showEasyTemplate(Services& services, const std::string& title, EasyContent content,
                      const std::string& buttonPicture, std::function<void(Node& window)> action);

} // namespace quillomo
