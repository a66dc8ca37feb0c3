/*
 * Cuts a typeface down to the listed characters with HarfBuzz, changes the height of its lines,
 * and hands the result to the plan as a font file. The line heights are changed in the cut font,
 * so the typeface that the plan's drawings share stays as it is. HarfBuzz counts references by
 * hand, so each one taken here is given back, by a smart pointer or an explicit destroy.
 */
#include "bake/steps/TextFontStep.h"

#include "bake/Plan.h"

#include <fmt/ranges.h>
#include <hb-subset.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace quillomo {
namespace {

/// Latin, punctuation and symbols, kana, the unified ideographs, and the full-width forms.
constexpr std::array<std::pair<unsigned, unsigned>, 5> CHARACTERS{
    {{0x20, 0x17F}, {0x2000, 0x27BF}, {0x3000, 0x30FF}, {0x4E00, 0x9FA5}, {0xFF00, 0xFFEF}}};

/// The typeface's own lines are 1.45 em high. These make them 1.2 em, with the characters in the middle.
constexpr int16_t ASCENT = 980;
// Measured downwards from the baseline, hence negative: 980 + 220 = 1200 units from top to bottom.
constexpr int16_t DESCENT = -220;
constexpr hb_tag_t LINE_METRICS = HB_TAG('h', 'h', 'e', 'a');
constexpr size_t ASCENT_OFFSET = 4;
constexpr size_t DESCENT_OFFSET = 6;

// Takes over the caller's reference. The bytes are copied before it is given back, as `data` may
// die with the blob.
std::string takeBytes(hb_blob_t* blob) {
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    std::string bytes(data, length);
    hb_blob_destroy(blob);
    return bytes;
}

// Font tables store the high byte first: 980 is 0x03D4 and becomes 03 D4, and -220 becomes FF 24.
// `at` throws if the table is too short.
void putBigEndian(std::string& table, size_t offset, int16_t value) {
    table.at(offset) = static_cast<char>(value >> 8);
    table.at(offset + 1) = static_cast<char>(value);
}

void tightenLines(hb_face_t* face) {
    std::string table = takeBytes(hb_face_reference_table(face, LINE_METRICS));
    putBigEndian(table, ASCENT_OFFSET, ASCENT);
    putBigEndian(table, DESCENT_OFFSET, DESCENT);
    // The blob gets its own copy of the bytes, since `table` ends with this function. The face
    // holds its own reference, so ours can go straight after.
    hb_blob_t* blob = hb_blob_create(table.data(), table.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    hb_face_builder_add_table(face, LINE_METRICS, blob);
    hb_blob_destroy(blob);
}

std::string cutFont(const Typeface& typeface) {
    const std::unique_ptr<hb_subset_input_t, decltype(&hb_subset_input_destroy)> input(
        hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const auto& [first, last] : CHARACTERS)
        hb_set_add_range(hb_subset_input_unicode_set(input.get()), first, last);
    // An empty set keeps no layout features, such as ligatures or kerning, which makes the font
    // smaller.
    hb_set_clear(hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
    // The names hold the typeface's copyright and licence.
    hb_set_add_range(hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID), 0, 14);
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);

    const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> face(
        hb_subset_or_fail(typeface.face(), input.get()), hb_face_destroy);
    // The smart pointer calls no deleter for null, so throwing here is fine.
    if (!face)
        throw std::runtime_error("the typeface cannot be cut down");
    // This must come before the face is turned into bytes, or the new heights would be missing
    // from them.
    tightenLines(face.get());
    return takeBytes(hb_face_reference_blob(face.get()));
}

} // namespace

void TextFontStep::addTo(Plan& plan) const {
    const Typeface& typeface = plan.drawings().typeface();
    // The recipe names the characters and heights, so a change to them changes it too. The job
    // only borrows the typeface, which must live until the job has run.
    plan.addJob("font/fang.ttf", fmt::format("font {} {} {}", CHARACTERS, ASCENT, DESCENT),
                [&typeface] { return cutFont(typeface); }, {Typeface::file()});
}

} // namespace quillomo
