#pragma once

#include "bake/sound/Clip.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quillomo {

/// A piece in ABC notation. One with a line "%loop BEATS" is music that repeats after so many quarter notes.
class Tune {
public:
    explicit Tune(const std::filesystem::path& file);

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] bool loops() const { return loopSeconds_.has_value(); }

    /// Plays it with the system's General MIDI soundfont.
    [[nodiscard]] Clip render() const;

private:
    std::filesystem::path file_;
    std::string text_;
    std::optional<double> loopSeconds_;
};

} // namespace quillomo
