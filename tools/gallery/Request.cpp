/*
 * Turns the command line's words into a GalleryRequest. One pass reads options and names, checking
 * numbers against their ranges at once; what the names mean is settled afterwards, when the mode
 * is known.
 */
#include "gallery/Request.h"

#include "base/Numbers.h"

#include <fmt/core.h>

#include <stdexcept>

namespace quillomo {
namespace {

constexpr int LARGEST_SIDE = 8192;
constexpr int LONGEST_STRIP = 64;
constexpr int MOST_FRAMES = 1000000;

int numberIn(std::string_view text, int lowest, int highest) {
    const auto number = parseInt(text);
    if (!number || *number < lowest || *number > highest)
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a number from {} to {}", text, lowest, highest));
    return *number;
}

Size sizeOf(std::string_view text) {
    // Splits at the first cross: "768x1136" gives 768 and 1136, each from 1 to 8192.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        throw std::invalid_argument("a size is written as 768x1136");
    return {numberIn(text.substr(0, cross), 1, LARGEST_SIDE),
            numberIn(text.substr(cross + 1), 1, LARGEST_SIDE)};
}

} // namespace

GalleryRequest GalleryRequest::parse(std::span<const std::string> arguments) {
    GalleryRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Moves `i` on, so that the loop does not take the option's value for a name. After the
        // last word it gives an empty string instead of reading past the end.
        const auto value = [&] { return ++i < arguments.size() ? arguments[i] : ""; };
        if (word == "--list")
            request.mode = Mode::List;
        else if (word == "--check")
            request.mode = Mode::Check;
        else if (word == "--size")
            request.size = sizeOf(value());
        else if (word == "--frame")
            request.frame = numberIn(value(), 0, MOST_FRAMES);
        else if (word == "--strip")
            request.strip = numberIn(value(), 1, LONGEST_STRIP);
        else if (word == "--every")
            request.every = numberIn(value(), 1, MOST_FRAMES);
        else if (word.starts_with('-'))
            throw std::invalid_argument("unknown option " + word);
        else
            request.names.push_back(word);
    }

    // Only drawing takes a folder: "out store" draws "store" to "out", while with --list both
    // words are names. This waits for the whole pass because the mode may come last.
    if (request.mode == Mode::Draw) {
        if (request.names.empty())
            throw std::invalid_argument("name the folder to draw to");
        request.folder = request.names.front();
        request.names.erase(request.names.begin());
    }
    if (request.names.empty())
        request.names.emplace_back();
    return request;
}

} // namespace quillomo
