#pragma once

#include "bake/SourceError.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quillomo {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell, Wood };

/// Frequencies that are passed through at even intervals in the course of a note.
using Glide = std::vector<double>;

/// One voice of a sound effect; docs/sound.md explains the fields. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    Glide pitch;
    /// The layer is played once for each, transposed by so many semitones.
    std::vector<double> notes;
    double at = 0;
    double step = 0;
    double scatter = 0;
    double fade = 1;
    double length = 0;
    double attack = 0;
    double decay = 0;
    double gain = 1;
    double rate = 0;
    double vibrato = 0;
    double tremolo = 0;
    Glide low;
    Glide band;
    double sharpness = 1;
};

/// The description of a synthesised sound effect.
struct Patch {
    std::string name;
    double room = 0;
    std::vector<Layer> layers;
    std::string text;
    Origin origin;
};

[[nodiscard]] std::vector<Patch> readPatches(const std::filesystem::path& file);

} // namespace quillomo
