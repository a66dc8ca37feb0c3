/*
 * Turns the text of a level, or of the extreme mode's stages, into drafts that still know which
 * line each setting came from. parseLevel() and parseStages() split the source and hand the lines
 * one by one to a DraftReader, which either adds a row to the picture being drawn or calls the
 * method for the setting. The reader checks what a single line can show. Rules that join several
 * settings are left to LevelChecks, so most settings may come in any order.
 */
#include "levels/LevelDraft.h"

#include "app/rules/level/LevelColors.h"
#include "base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace quillomo {
namespace {

constexpr int DEFAULT_SHAPE_CLASS = 3;
constexpr int LARGEST_SHAPE_CLASS = 5;
constexpr int DEFAULT_WIN_COINS = 50;
constexpr int DEFAULT_PERFECT_COINS = 200;
constexpr int DEFAULT_PERFECT_STAMINA = 5;
/// No cell is written with more letters than this, and every setting is.
constexpr std::size_t LONGEST_CELL_WORD = 2;

/// Reads the lines of one level, or of one stage, into its draft.
class DraftReader {
public:
    enum class Kind { Level, Stage };

    DraftReader(LevelDraft& draft, Kind kind, const NamedRowSets& sets)
        : draft_(draft), kind_(kind), sets_(sets) {}

    void read(const LevelLine& line);

private:
    using Read = void (DraftReader::*)(const LevelLine&);

    // The choice depends on the kind, so a level's setting in a stage is refused as unknown.
    [[nodiscard]] Read readerOf(const LevelLine& line) const;
    void readPictureLine(const LevelLine& line);

    void readColors(const LevelLine& line);
    void readShapes(const LevelLine& line);
    void readMix(const LevelLine& line);
    void readRise(const LevelLine& line);
    void readRefill(const LevelLine& line);
    void readSpeed(const LevelLine& line);
    void readScore(const LevelLine& line);
    void readCollect(const LevelLine& line);
    void readLimit(const LevelLine& line);
    void readStars(const LevelLine& line);
    void readPays(const LevelLine& line);
    void readPerfect(const LevelLine& line);
    void readMonster(const LevelLine& line);
    void readGroup(const LevelLine& line);
    void readField(const LevelLine& line);

    LevelDraft& draft_;
    Kind kind_;
    const NamedRowSets& sets_;
    // Settings met by this reader alone. It is apart from draft_.settings, which in a later stage
    // also holds lines inherited from the stage before.
    std::set<std::string> seen_;
    /// The picture that further rows belong to.
    std::vector<DrawnRow>* picture_ = nullptr;
};

void DraftReader::read(const LevelLine& line) {
    const std::string& first = line.words.front();
    // The length of the first word alone tells a row of cells from a setting, so a setting with a
    // name of one or two letters would be taken for a row.
    if (first.size() <= LONGEST_CELL_WORD || first.starts_with("---")) {
        readPictureLine(line);
        return;
    }
    const Read reader = readerOf(line);
    // Monsters are kept apart by kind: "monster slime" and "monster snail" can both be given, but
    // neither of them twice.
    const std::string setting = first == "monster" ? fmt::format("monster {}", line.word(1)) : first;
    // The insertion has to run for "group" as well, and only its result is ignored, because a
    // level may script many groups.
    line.require(seen_.insert(setting).second || first == "group",
                 fmt::format(R"("{}" is given twice)", setting));
    // A stage replaces the line it inherited, so that complaints name the newest one. Of several
    // groups the last line stays.
    draft_.settings.insert_or_assign(setting, line);
    // Any setting ends the picture before it. This must come before the call, since readField()
    // and readRefill() open a new picture.
    picture_ = nullptr;
    (this->*reader)(line);
}

DraftReader::Read DraftReader::readerOf(const LevelLine& line) const {
    using Readers = std::map<std::string, Read>;
    Readers readers{{"colors", &DraftReader::readColors},
                    {"shapes", &DraftReader::readShapes},
                    {"mix", &DraftReader::readMix},
                    {"rise", &DraftReader::readRise},
                    {"refill", &DraftReader::readRefill}};
    if (kind_ == Kind::Stage) {
        readers.emplace("speed", &DraftReader::readSpeed);
    } else {
        // Without "field" among its settings a stage can never open that picture, so a "---" line
        // fails there too.
        readers.merge(Readers{{"score", &DraftReader::readScore},
                              {"collect", &DraftReader::readCollect},
                              {"limit", &DraftReader::readLimit},
                              {"stars", &DraftReader::readStars},
                              {"pays", &DraftReader::readPays},
                              {"perfect", &DraftReader::readPerfect},
                              {"monster", &DraftReader::readMonster},
                              {"group", &DraftReader::readGroup},
                              {"field", &DraftReader::readField}});
    }
    const auto found = readers.find(line.words.front());
    line.require(found != readers.end(), fmt::format(R"(there is no setting "{}" here)", line.words.front()));
    return found->second;
}

void DraftReader::readPictureLine(const LevelLine& line) {
    if (line.words.front().starts_with("---")) {
        // The floor can only follow the field's picture. A second "---" fails because picture_ has
        // moved on to underFloor by then.
        line.require(picture_ == &draft_.field, R"(the floor is drawn once, in the picture after "field")");
        picture_ = &draft_.underFloor;
        return;
    }
    if (picture_ == nullptr)
        line.fail(R"(a row of cells must follow "field" or "refill")");
    // The field is drawn from the top down but kept from the floor up, so each row goes in front:
    // A, B, C on the page become C, B, A. The other pictures keep the order of the page.
    picture_->insert(picture_ == &draft_.field ? picture_->begin() : picture_->end(), readRow(line));
}

void DraftReader::readColors(const LevelLine& line) {
    draft_.row.color_range = line.numberAt(1, 1);
    line.require(draft_.row.color_range <= static_cast<int>(BALL_COLORS.size()),
                 "there are only six colours");
    // A stage starts with the colours of the one before, and its own line replaces them instead of
    // adding to them.
    draft_.row.fixedColor.clear();
    for (std::size_t index = 2; index < line.words.size(); ++index) {
        draft_.row.fixedColor.push_back(colorNamed(line.words[index], line));
        // colorNamed() also accepts the digits of slots, which have no meaning here: "colors 4 red
        // y" is fine, "colors 4 2" is not.
        line.require(draft_.row.fixedColor.back() < COLOR_SLOT_BASE, "expected a real colour, not a slot");
    }
}

void DraftReader::readShapes(const LevelLine& line) {
    draft_.row.down_type = line.numbersIn("shapes N")[0];
    line.require(draft_.row.down_type >= 1 && draft_.row.down_type <= LARGEST_SHAPE_CLASS,
                 "the classes of shapes run from 1 to 5");
}

void DraftReader::readMix(const LevelLine& line) {
    draft_.mix.clear();
    for (std::size_t index = 1; index < line.words.size(); ++index)
        draft_.mix.push_back(line.numberAt(index));
    // "mix 50 30 20" gives half of the groups one colour, 30 percent two and 20 percent three. A
    // bare "mix" adds up to 0 and fails here.
    line.require(std::reduce(draft_.mix.begin(), draft_.mix.end()) == 100, "the shares must add up to 100");
}

void DraftReader::readRise(const LevelLine& line) {
    // "rise 2 below 20" yields 2 and 20: the first is how many rows rise, the second the count of
    // objects below which they do.
    const auto numbers = line.numbersIn("rise N below N");
    draft_.row.num_up_line_value = numbers[0];
    draft_.row.num_up_line = numbers[1];
}

void DraftReader::readRefill(const LevelLine& line) {
    // Rows inherited from the stage before are dropped only when a stage has its own "refill";
    // otherwise they stay in use.
    draft_.refill.clear();
    for (std::size_t index = 1; index < line.words.size(); ++index) {
        const auto set = sets_.find(line.words[index]);
        line.require(set != sets_.end(), fmt::format(R"(there is no set of rows "{}")", line.words[index]));
        draft_.refill.insert(draft_.refill.end(), set->second.begin(), set->second.end());
    }
    // Rows drawn under this line are added after those of the named sets, so a level can mix both
    // or name no set at all.
    picture_ = &draft_.refill;
}

void DraftReader::readSpeed(const LevelLine& line) {
    // Text that is no number becomes 0, and the check below refuses it together with real zeros
    // and negative speeds.
    draft_.speed = parseNumber(line.word(1)).value_or(0);
    line.require(draft_.speed > 0 && line.words.size() == 2, "expected one number above 0");
}

void DraftReader::readScore(const LevelLine& line) {
    draft_.row.target_type = TargetKind::Score;
    draft_.row.targetScore = line.numbersIn("score N")[0];
}

void DraftReader::readCollect(const LevelLine& line) {
    draft_.row.target_type = TargetKind::Objects;
    // Words come in pairs of count and name: "collect 10 red 3 ice" makes two targets. If the last
    // name is missing, word() gives an empty text, which elementNamed() refuses.
    for (std::size_t index = 1; index < line.words.size(); index += 2) {
        const int count = line.numberAt(index, 1);
        draft_.row.targets.push_back({toNumber(elementNamed(line.word(index + 1), line)), count});
    }
}

void DraftReader::readLimit(const LevelLine& line) {
    // Only the word "seconds" selects the timed form. Anything else is held against the form with
    // steps, so "limit 20 moves" is told to expect "limit N steps".
    const bool isTimed = line.word(2) == "seconds";
    draft_.row.limit_type = isTimed ? LimitKind::Time : LimitKind::Steps;
    draft_.row.limit_argv = line.numbersIn(isTimed ? "limit N seconds" : "limit N steps")[0];
    line.require(draft_.row.limit_argv > 0, "the limit must be above 0");
}

void DraftReader::readStars(const LevelLine& line) {
    std::ranges::copy(line.numbersIn("stars N N N"), draft_.row.pass_score.begin());
}

void DraftReader::readPays(const LevelLine& line) {
    draft_.pay.level_drop = line.numbersIn("pays N coins")[0];
}

void DraftReader::readPerfect(const LevelLine& line) {
    const auto numbers = line.numbersIn("perfect N coins N stamina");
    draft_.pay.coin = numbers[0];
    draft_.pay.ap = numbers[1];
}

void DraftReader::readMonster(const LevelLine& line) {
    const ElementId kind = elementNamed(line.word(1), line);
    line.require(isMonster(kind), "expected a monster");
    const auto numbers =
        line.numbersIn(kind == ElementId::Slime ? "monster _ hp N" : "monster _ hp N every N takes N");
    line.require(std::ranges::min(numbers) > 0, "a monster's numbers must be above 0");
    // The first number is the hit points and the rest go to `other`: "monster snail hp 30 every 5
    // takes 2" gives 30 and {5, 2}. For a slime `other` stays empty.
    draft_.monsters.push_back({toNumber(kind), numbers[0], {numbers.begin() + 1, numbers.end()}});
}

// "group c=1 n=2 ne=1" fills places 1, 2 and 3 with slots 1, 2 and 1. "any" adds nothing, so a
// group of that word alone is left wholly to chance.
void DraftReader::readGroup(const LevelLine& line) {
    ScriptedGroup group{line};
    for (const std::string& word : std::vector(line.words.begin() + 1, line.words.end())) {
        if (word == "any")
            continue;
        const auto sign = word.find('=');
        line.require(sign != std::string::npos, fmt::format(R"(expected name=value, not "{}")", word));
        const std::string name = word.substr(0, sign);
        const std::string value = word.substr(sign + 1);
        if (name == "shape") {
            // An unreadable number becomes -1, not 0, because 0 would pass for a shape left to
            // chance. checkGroup() then looks for -1 among the shapes.
            group.shape = parseInt(value).value_or(-1);
        } else if (name == "color") {
            group.color = colorNamed(value, line);
        } else {
            group.balls.el_pos.push_back(groupSlotNamed(name, line));
            group.balls.color.push_back(colorNamed(value, line));
        }
    }
    draft_.groups.push_back(group);
}

void DraftReader::readField(const LevelLine& line) {
    line.require(line.words.size() == 1, "the picture starts on the next line");
    picture_ = &draft_.field;
}

LevelDraft emptyDraft(const LevelSource& source) {
    // Only the file is given, so the line number stays 1, and a level's missing setting is
    // reported at the top of its file.
    LevelDraft draft{.start = {source.file}};
    draft.row.down_type = DEFAULT_SHAPE_CLASS;
    draft.pay.level_drop = DEFAULT_WIN_COINS;
    draft.pay.coin = DEFAULT_PERFECT_COINS;
    draft.pay.ap = DEFAULT_PERFECT_STAMINA;
    // Without a "mix" line each group has a single colour.
    draft.mix = {100};
    return draft;
}

} // namespace

const LevelLine& LevelDraft::lineOf(std::string_view setting) const {
    const auto found = settings.find(setting);
    // This throws before the iterator is used. The reference returned points into `settings` and
    // lives no longer than the draft.
    start.require(found != settings.end(), fmt::format(R"("{}" is missing)", setting));
    return found->second;
}

std::vector<DrawnRow> LevelDraft::allRows() const {
    std::vector<DrawnRow> rows = field;
    rows.insert(rows.end(), underFloor.begin(), underFloor.end());
    rows.insert(rows.end(), refill.begin(), refill.end());
    return rows;
}

std::vector<int> LevelDraft::realColors() const {
    std::set<int> colors(row.fixedColor.begin(), row.fixedColor.end());
    for (const DrawnRow& drawn : allRows()) {
        for (const CellCode code : drawn.codes)
            colors.insert(colorNamedBy(code));
    }
    for (const ScriptedGroup& group : groups)
        colors.insert(group.color);
    // Empty cells, obstacles and slots have put numbers into the set that are no ball colours.
    // They go out here, and the set has already removed duplicates and sorted the rest.
    std::erase_if(colors, [](int color) { return !isBallColor(toElementId(color)); });
    return {colors.begin(), colors.end()};
}

LevelDraft parseLevel(const LevelSource& source, const NamedRowSets& sets) {
    LevelDraft draft = emptyDraft(source);
    DraftReader reader(draft, DraftReader::Kind::Level, sets);
    for (const LevelLine& line : splitLines(source))
        reader.read(line);
    return draft;
}

std::vector<LevelDraft> parseStages(const LevelSource& source, const NamedRowSets& sets) {
    const auto lines = splitLines(source);
    std::vector<LevelDraft> stages;
    // One draft serves all stages and is copied into the list after each, which is how settings
    // carry over. If the first stage has "refill a" and the second only a speed, the second still
    // refills from that set.
    LevelDraft draft = emptyDraft(source);
    draft.start.require(!lines.empty(), "the extreme mode needs a stage");
    for (auto line = lines.begin(); line != lines.end();) {
        draft.start = *line;
        // The first line of the source must have this form as well, so nothing can stand before
        // the first stage.
        draft.scoreDemand = line->numbersIn("stage until N")[0];
        // The numbers of the rule stay in the row, but its line goes, so that checkStages() can
        // tell an inherited rule from one given again.
        draft.settings.erase("rise");
        // A new reader for each stage lets it repeat settings of earlier stages, and no picture
        // stays open across the boundary.
        DraftReader reader(draft, DraftReader::Kind::Stage, sets);
        for (++line; line != lines.end() && line->word(0) != "stage"; ++line)
            reader.read(*line);
        stages.push_back(draft);
    }
    return stages;
}

} // namespace quillomo
