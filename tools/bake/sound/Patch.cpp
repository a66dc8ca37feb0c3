/*
 * Reads descriptions of sound effects: a line `sound NAME` opens a patch, and each line after it
 * adds a layer to the latest one. A line is parsed into a call, whose parameters are taken out by
 * name, with a default for those not given; `requireAllTaken` comes last, to deal with what is
 * left. The helpers throw without knowing the place, which `readPatches` supplies through
 * `blaming`.
 */
#include "bake/sound/Patch.h"

#include "bake/Files.h"
#include "bake/drawing/Call.h"

#include <algorithm>
#include <sstream>

namespace quillomo {
namespace {

const std::map<std::string, Wave> WAVES{
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
    {"noise", Wave::Noise}, {"bell", Wave::Bell},         {"wood", Wave::Wood}};

// An empty text gives no numbers at all, and a separator at the end adds none.
std::vector<double> numbersIn(const std::string& text, char separator) {
    std::vector<double> numbers;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, separator);)
        numbers.push_back(requireNumber(item));
    return numbers;
}

// "440>880" glides through two frequencies. An empty glide passes the check: it is how `low` and
// `band` say that there is no such filter. Zero is refused because the synthesiser works with
// ratios between frequencies, and the upper limit stays below half the sample rate, beyond which
// its filters do not work.
Glide takeGlide(Parameters& options, const std::string& name, const std::string& fallback = {}) {
    Glide glide = numbersIn(takeText(options, name, fallback), '>');
    if (std::ranges::any_of(glide, [](double hertz) { return hertz <= 0 || hertz > 20000; }))
        throw std::runtime_error(name + " must lie between 0 and 20000 Hz");
    return glide;
}

double takeAmount(Parameters& options, const std::string& name, double fallback) {
    const double amount = takeNumber(options, name, fallback);
    if (amount < 0)
        throw std::runtime_error(name + " cannot be negative");
    return amount;
}

// Takes its own copy of the call, as reading the parameters uses them up.
Layer readLayer(Call call) {
    if (!WAVES.contains(call.drawing))
        throw std::runtime_error("there is no wave '" + call.drawing + "'");
    Parameters& options = call.parameters;
    // The defaults that count for a script are these, not those in `Layer`. Sharpness is held at
    // 0.1 or more because the filter divides by it.
    Layer layer{.wave = WAVES.at(call.drawing),
                .pitch = takeGlide(options, "pitch", "440"),
                .notes = numbersIn(takeText(options, "notes", "0"), ','),
                .at = takeAmount(options, "at", 0),
                .step = takeAmount(options, "step", 0),
                .scatter = takeAmount(options, "scatter", 0),
                .fade = takeAmount(options, "fade", 1),
                .length = takeAmount(options, "length", 0.2),
                .attack = takeAmount(options, "attack", 0.003),
                .decay = takeAmount(options, "decay", 4),
                .gain = takeAmount(options, "gain", 1),
                .rate = takeAmount(options, "rate", 7),
                .vibrato = takeAmount(options, "vibrato", 0),
                .tremolo = takeAmount(options, "tremolo", 0),
                .low = takeGlide(options, "low"),
                .band = takeGlide(options, "band"),
                .sharpness = std::max(0.1, takeAmount(options, "sharpness", 1.5))};
    requireAllTaken(options);
    return layer;
}

void readLine(const SourceLine& line, std::vector<Patch>& patches) {
    // Words are taken from a view, so `line.text` stays whole and a layer can be parsed from it
    // with its first word, the wave.
    std::string_view rest = line.text;
    if (takeWord(rest) == "sound") {
        Call call = parseCall(rest);
        patches.push_back(
            {.name = call.drawing, .room = takeAmount(call.parameters, "room", 0), .origin = line.origin});
        requireAllTaken(call.parameters);
    } else if (patches.empty()) {
        throw std::runtime_error("a layer must follow a line 'sound NAME'");
    } else {
        patches.back().layers.push_back(readLayer(parseCall(line.text)));
    }
    // The text gathers the `sound` line too. There is a patch by now, as a layer without one has
    // thrown.
    patches.back().text += line.text + '\n';
}

} // namespace

std::vector<Patch> readPatches(const std::filesystem::path& file) {
    std::vector<Patch> patches;
    for (const SourceLine& line : readLines(file))
        blaming(line.origin, [&] { readLine(line, patches); });
    return patches;
}

} // namespace quillomo
