/*
 * Turns a tune's text into samples. readTune passes the source line by line to readStatement,
 * which fills a Tune with parts, then sections, and holds the order back until the sections are
 * known; measure then checks and sizes the sections. playTune renders one part at a time through
 * the whole order into a buffer of its own, adds that part's echo, mixes it in, and at last folds
 * or trims the tail. Reading checks what playing relies on, such as chord and line lengths, so
 * playSection indexes without checks. Mistakes go to Line::fail, and the code after those calls
 * counts on not being reached.
 */
#include "bake/sound/tune.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "bake/sound/level.h"
#include "bake/sound/signal.h"

namespace bake::sound {
namespace {

/// How long a loop may ring on into its own start: echoes and releases.
constexpr size_t kTailSeconds = 6;
/// A4, MIDI note 69, sounds at 440 Hz.
constexpr int kConcertA = 69;
constexpr double kConcertAHertz = 440;
/// What a drum that names no pitch of its own sounds at.
constexpr double kDrumHertz = 200;
/// How much louder an accented step is, and how much softer a ghost.
constexpr double kAccent = 1.4, kGhost = 0.5;

struct Chord {
    int root = 0;  // semitones above C
    // Semitones above the root. At least three entries, because degreeInterval reads the second
    // and third unchecked.
    std::vector<int> intervals;
};

/// One sound of a step: a note, a tone of the chord of the moment, or a drum.
struct Pitch {
    enum class Kind { Note, Degree, Drum };
    Kind kind = Kind::Note;
    int value = 0;  // a MIDI note, or a degree of the chord
    int shift = 0;  // semitones added to a degree
    // Set for a Drum alone. It points into the Instruments given to playTune, which must outlive
    // the tune.
    const Instrument* drum = nullptr;
};

// One step of a part's line: "." rests, "-" prolongs the note before it, and anything else
// strikes. Only a Strike has pitches.
struct Token {
    enum class Kind { Rest, Hold, Strike };
    Kind kind = Kind::Rest;
    std::vector<Pitch> pitches;
    double accent = 1;
};

struct Part {
    std::string name;
    const Instrument* instrument = nullptr;  // null for a kit
    std::map<char, const Instrument*> kit;
    // The octave of the chord's root when a degree is played. A written note such as c4 brings its
    // own octave and ignores this.
    int octave = 4;
    // Steps in a beat. The tune's own number stands in when the part gives none.
    int steps = 4;
    double volume = 1;
    double echoBeats = 0;
    double echoLevel = 0;
    // The share of a note's last step that it sounds for; the held steps before that count in
    // full.
    double gate = 0.9;
};

struct Section {
    std::string name;
    // Kept as a copy because measure and midiNote report mistakes against it after the section's
    // lines have been read.
    Line heading;
    // An entry is empty for the beats before the first chord is named.
    std::vector<std::optional<Chord>> chords;  // one a beat
    // By part name. The steps may be fewer than the section holds, in which case they repeat.
    std::map<std::string, std::vector<Token>, std::less<>> lines;
    int beats = 0;
    /// The chords and parts that this section's own lines have given so far. A section made
    /// `from` another replaces what it writes and keeps the rest.
    std::set<std::string, std::less<>> written;
};

struct Tune {
    double tempo = 120;
    int beatsInBar = 4;
    int steps = 4;
    bool loops = true;
    Role role = Role::Music;
    std::optional<double> truePeak;
    std::vector<Part> parts;
    std::vector<Section> sections;
    // These point into `sections`, which must therefore be complete before the order is filled.
    // Moving a Tune keeps them valid, but a copy would still point into the sections of the first.
    std::vector<std::pair<const Section*, int>> order;  // with its transposition
};

/// c4, the middle C, is MIDI note 60.
int midiOf(int pitchClass, int octave) {
    return pitchClass + kSemitonesInOctave * (octave + 1);
}

// The letter must be a lower-case a to g, since it indexes the table directly; readPitchClass
// makes sure of that.
int noteLetter(char letter) {
    constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a to g
    return kSemitones[letter - 'a'];
}

/// "c#" or "Bb" at the start of `word`: the semitone above C and the characters read.
std::optional<std::pair<int, size_t>> readPitchClass(std::string_view word) {
    if (word.empty()) return std::nullopt;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int semitone = noteLetter(letter);
    size_t used = 1;
    // A `b` is a flat only in second place, so "bb3" is B flat and "b3" is plain B.
    if (word.size() > 1 && (word[1] == '#' || word[1] == 'b')) {
        semitone += word[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Brings the semitone back into 0 to 11: the -1 of "cb" becomes 11 and the 12 of "b#" becomes
    // 0.
    return std::pair{(semitone + kSemitonesInOctave) % kSemitonesInOctave, used};
}

// A root in upper case followed by a kind that must match a name in the table exactly. "Bbm7"
// reads as root 10, two characters used, which leaves "m7" and gives 0, 3, 7, 10.
Chord readChord(const Line& line, std::string_view word) {
    const auto pitchClass = readPitchClass(word);
    // readPitchClass takes either case, so the capital is checked here. An empty word has already
    // failed the first test, so word[0] exists.
    if (!pitchClass || !std::isupper(static_cast<unsigned char>(word[0])))
        line.fail(fmt::format("'{}' is not a chord", word));
    const std::string_view kind = word.substr(pitchClass->second);
    // The position in a list matters as well as the value: the second entry answers degree 3, the
    // third degree 5 and a fourth degree 7. In "5", degree 3 is thus the fifth and degree 5 the
    // octave.
    const std::pair<std::string_view, std::vector<int>> kinds[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
        {"5", {0, 7, 12}},       {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
        {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}},
    };
    for (const auto& [name, intervals] : kinds)
        if (kind == name) return {pitchClass->first, intervals};
    line.fail(fmt::format("'{}' is not a chord I know", word));
}

/// Semitones above the chord's root of a degree: 1, 3, 5 and 7 are the chord's own tones.
int degreeInterval(int degree, const Chord& chord) {
    // The degree must be at least 1, or the default case would never stop calling itself;
    // readPitch lets 1 to 9 through. Degrees above 8 are the lower ones an octave up: 9 gives 12 +
    // 2 = 14.
    switch (degree) {
        case 1: return 0;
        case 2: return 2;
        case 3: return chord.intervals[1];
        case 4: return 5;
        case 5: return chord.intervals[2];
        case 6: return 9;
        // A chord of three tones has no seventh of its own, so it borrows the minor seventh.
        case 7: return chord.intervals.size() > 3 ? chord.intervals[3] : 10;
        case 8: return kSemitonesInOctave;
        default: return kSemitonesInOctave + degreeInterval(degree - 7, chord);
    }
}

// The part decides how a word is read. With a kit it must be a single letter of that kit;
// otherwise a leading digit makes it a degree, and the rest must be a note with its octave.
Pitch readPitch(const Line& line, std::string_view word, const Part& part) {
    if (!part.kit.empty()) {
        const auto drum = word.size() == 1 ? part.kit.find(word[0]) : part.kit.end();
        if (drum == part.kit.end())
            line.fail(fmt::format("'{}' is not a drum of {}", word, part.name));
        return {.kind = Pitch::Kind::Drum, .drum = drum->second};
    }
    if (!word.empty() && word[0] >= '1' && word[0] <= '9') {
        int shift = 0;
        // Marks add up, so "3''" is degree 3 raised by 24 semitones.
        for (const char mark : word.substr(1)) {
            if (mark == '\'')
                shift += kSemitonesInOctave;
            else if (mark == ',')
                shift -= kSemitonesInOctave;
            else
                line.fail(fmt::format("'{}' is not a degree: 1 to 9, then ' or ,", word));
        }
        return {.kind = Pitch::Kind::Degree, .value = word[0] - '0', .shift = shift};
    }
    const auto pitchClass = readPitchClass(word);
    const std::string_view octave =
        pitchClass ? word.substr(pitchClass->second) : std::string_view{};
    if (!pitchClass || octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        line.fail(fmt::format("'{}' is not a note such as c4, f#5 or bb3", word));
    return {.kind = Pitch::Kind::Note, .value = midiOf(pitchClass->first, octave[0] - '0')};
}

Token readToken(const Line& line, std::string_view word, const Part& part) {
    if (word == ".") return {};
    if (word == "-") return {.kind = Token::Kind::Hold};
    Token token{.kind = Token::Kind::Strike};
    // The mark belongs to the whole step: "c4+e4!" strikes both notes at 1.4. One mark is taken
    // off; a second would stay on the last sound, where readPitch refuses it.
    if (word.ends_with('!'))
        token.accent = kAccent, word.remove_suffix(1);
    else if (word.ends_with('?'))
        token.accent = kGhost, word.remove_suffix(1);
    for (const std::string_view sound : split(word, '+'))
        token.pitches.push_back(readPitch(line, sound, part));
    return token;
}

/// The words of a line from `first` on, with its bar lines checked and dropped.
std::vector<std::string_view> readBars(const Line& line, size_t first, size_t perBar) {
    // The views point into the line's own words, so the line must outlive the result.
    std::vector<std::string_view> words;
    size_t sinceBar = 0;
    bool barred = false;
    for (size_t index = first; index < line.words.size(); ++index) {
        const std::string_view word = line.words[index];
        if (word != "|") {
            words.push_back(word);
            ++sinceBar;
            continue;
        }
        // The first | only opens the count and is not checked. With four steps to a bar, "| c4 - -
        // - | e4 - - - |" checks 4 at the second | and 4 at the third. A line without bar lines is
        // not checked at all.
        if (barred && sinceBar != perBar)
            line.fail(fmt::format("a bar holds {} steps, not {}", perBar, sinceBar));
        barred = true;
        sinceBar = 0;
    }
    if (barred && sinceBar != 0) line.fail("the last bar is not closed with |");
    return words;
}

/// "k:kick,s:snare": the drum that each letter stands for.
std::map<char, const Instrument*> readKit(const Line& line, std::string_view kit,
                                          const Instruments& instruments) {
    std::map<char, const Instrument*> drums;
    for (const std::string_view entry : split(kit, ',')) {
        // The shortest entry is a letter, the colon and a name of one character.
        if (entry.size() < 3 || entry[1] != ':')
            line.fail("a kit reads kit=LETTER:INSTRUMENT,LETTER:INSTRUMENT...");
        // A letter given twice keeps the later instrument.
        drums[entry[0]] = &findInstrument(instruments, entry.substr(2), line);
    }
    return drums;
}

Part readPart(const Line& line, const Tune& tune, const Instruments& instruments) {
    // The tune's steps are copied here, which is why readStatement refuses to change them once
    // there is a part.
    Part part{.name = line.word(1), .steps = tune.steps};
    Settings settings(line, 2);
    // Only one of the two keys is asked for, so a line that gives both is refused by `finish` for
    // the unread instrument.
    if (settings.has("kit"))
        part.kit = readKit(line, settings.text("kit", ""), instruments);
    else
        part.instrument = &findInstrument(instruments, settings.text("instrument", ""), line);
    part.octave = static_cast<int>(settings.number("octave", part.octave));
    part.steps = static_cast<int>(settings.number("steps", part.steps));
    part.volume = settings.number("volume", part.volume);
    part.gate = settings.number("gate", part.gate);
    // A lone "echo=0.5" leaves the level at 0, and playTune then adds no echo.
    const std::vector<double> echo = settings.numbers("echo", {0, 0});
    part.echoBeats = echo[0];
    part.echoLevel = echo[1];
    settings.finish();
    if (part.steps < 1) line.fail("a part has at least one step a beat");
    // The echo feeds on itself, so a level of 1 or more would never die away.
    if (part.echoLevel < 0 || part.echoLevel >= 1) line.fail("an echo's level is below 1");
    // With no delay, echo would add samples to themselves instead of repeating them later.
    if (part.echoLevel > 0 && part.echoBeats <= 0) line.fail("an echo comes some beats later");
    return part;
}

void readChords(const Line& line, const Tune& tune, Section& section) {
    // One word stands for one beat, so a bar holds as many words as it has beats. "| C . Am . |"
    // gives C, C, Am, Am; "." and "-" do the same here. Words are added to what is there, so
    // chords may run over several lines.
    for (const std::string_view word : readBars(line, 1, tune.beatsInBar)) {
        if (word == "." || word == "-") {
            section.chords.push_back(section.chords.empty() ? std::nullopt : section.chords.back());
        } else {
            section.chords.push_back(readChord(line, word));
        }
    }
}

/// Every part's line repeats to fill its section, so it must fit a whole number of times.
void measure(Section& section, const Tune& tune) {
    // The result is used without a check against the end, because readPartLine accepts only names
    // of known parts.
    const auto partNamed = [&](std::string_view name) {
        return std::ranges::find(tune.parts, name, &Part::name);
    };
    // The section is as long as the longest of its chords and lines. That has to be settled in a
    // first pass before the repeats can be checked in a second.
    int beats = static_cast<int>(section.chords.size());
    for (const auto& [name, tokens] : section.lines) {
        const int steps = partNamed(name)->steps;
        if (tokens.size() % steps != 0)
            section.heading.fail(fmt::format("the {} of section {} is not a whole number of beats",
                                             name, section.name));
        beats = std::max(beats, static_cast<int>(tokens.size()) / steps);
    }
    if (beats == 0) section.heading.fail(fmt::format("section {} is empty", section.name));
    // Chords do not repeat as steps do: playSection looks one up by beat, so there must be one for
    // each beat.
    if (!section.chords.empty() && static_cast<int>(section.chords.size()) != beats)
        section.heading.fail(
            fmt::format("the chords of section {} are shorter than its parts", section.name));
    for (const auto& [name, tokens] : section.lines)
        if ((beats * partNamed(name)->steps) % tokens.size() != 0)
            section.heading.fail(fmt::format("the {} of section {} does not fit its {} beats", name,
                                             section.name, beats));
    section.beats = beats;
}

/// "section B" or "section A2 from A", which starts as a copy of A.
Section readHeading(const Line& line, const Tune& tune) {
    Section section{.name = line.word(1), .heading = line};
    if (std::ranges::find(tune.sections, section.name, &Section::name) != tune.sections.end())
        line.fail(fmt::format("there is already a section {}", section.name));
    if (line.words.size() == 2) return section;
    if (line.words.size() != 4 || line.words[2] != "from")
        line.fail("a section reads: section NAME, or section NAME from SECTION");
    const auto model = std::ranges::find(tune.sections, line.words[3], &Section::name);
    if (model == tune.sections.end())
        line.fail(fmt::format("there is no section {} before this", line.words[3]));
    // `written` stays empty, so the new section's first line for a part, or for its chords, clears
    // the copy. The model is complete by now, since lines go only to the latest section.
    section.chords = model->chords;
    section.lines = model->lines;
    return section;
}

/// A section's line for one part: its steps, which replace what a model section gave it.
void readPartLine(const Line& line, const Tune& tune, Section& section) {
    const std::string& name = line.words[0];
    const auto part = std::ranges::find(tune.parts, name, &Part::name);
    if (part == tune.parts.end()) line.fail(fmt::format("there is no part '{}'", name));
    const std::vector<std::string_view> words =
        readBars(line, 1, static_cast<size_t>(tune.beatsInBar * part->steps));
    if (words.empty()) line.fail("a part's line needs at least one step");
    std::vector<Token>& tokens = section.lines[name];
    // True only for the first line of this part in this section, which drops what was copied from
    // a model. Later lines for the part carry on after it.
    if (section.written.insert(name).second) tokens.clear();
    for (const std::string_view word : words) tokens.push_back(readToken(line, word, *part));
}

/// Carries out one line of a tune source. The `order` line is kept until all sections are read.
void readStatement(const Line& line, Tune& tune, const Instruments& instruments,
                   std::optional<Line>& orderLine) {
    // The statement words are tried before part names, so a part named like one of them could not
    // be given steps.
    const std::string& what = line.words[0];
    Section* section = tune.sections.empty() ? nullptr : &tune.sections.back();
    if (what == "tempo") {
        tune.tempo = line.decimal(1);
    } else if (what == "beats" || what == "steps") {
        // The parts and bars read after this depend on it.
        if (!tune.parts.empty()) line.fail(fmt::format("'{}' comes before the parts", what));
        (what == "beats" ? tune.beatsInBar : tune.steps) = line.integer(1);
    } else if (what == "loop" || what == "once") {
        tune.loops = what == "loop";
    } else if (what == "role") {
        tune.role = readRole(line, line.word(1));
    } else if (what == "peak") {
        tune.truePeak = line.decimal(1);
    } else if (what == "part") {
        if (section) line.fail("parts come before the sections");
        tune.parts.push_back(readPart(line, tune, instruments));
    } else if (what == "section") {
        tune.sections.push_back(readHeading(line, tune));
    } else if (what == "order") {
        // A copy, since the line read goes away with the loop in readTune. A later order replaces
        // an earlier one.
        orderLine = line;
    } else if (!section) {
        // Before the first section an unknown word is a mistake. After it, the word is taken for a
        // part's name, which readPartLine checks.
        line.fail(fmt::format("'{}' is not a statement of a tune", what));
    } else if (what == "chords") {
        if (section->written.insert(what).second) section->chords.clear();
        readChords(line, tune, *section);
    } else {
        readPartLine(line, tune, *section);
    }
}

/// "order A B A^2": the sections as they are played, A^2 being section A two semitones up.
void readOrder(const Line& line, Tune& tune) {
    if (line.words.size() < 2) line.fail("the order names no section");
    for (size_t index = 1; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        const size_t caret = word.find('^');
        // Without a caret `find` gives npos, and the substring is then the whole word.
        const std::string name = word.substr(0, caret);
        const auto section = std::ranges::find(tune.sections, name, &Section::name);
        if (section == tune.sections.end())
            line.fail(fmt::format("there is no section '{}'", name));
        const int shift =
            caret == word.npos ? 0 : static_cast<int>(toNumber(line, word.substr(caret + 1)));
        tune.order.emplace_back(&*section, shift);
    }
}

Tune readTune(const std::filesystem::path& file, const Instruments& instruments) {
    Tune tune;
    std::optional<Line> orderLine;
    for (const Line& line : readSource(file)) readStatement(line, tune, instruments, orderLine);
    if (tune.sections.empty()) throw SourceError(file, 1, "a tune needs a section");
    // Checked once the source is read, since a later line may replace a value, and before playing
    // divides by the tempo.
    if (tune.tempo <= 0 || tune.beatsInBar < 1 || tune.steps < 1)
        throw SourceError(file, 1, "the tempo, beats and steps are above 0");
    for (Section& section : tune.sections) measure(section, tune);

    if (orderLine) {
        readOrder(*orderLine, tune);
    } else {
        // Without an order, the sections play as they are written.
        for (const Section& section : tune.sections) tune.order.emplace_back(&section, 0);
    }
    return tune;
}

double hertz(int midi) {
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6
    // Hz.
    return kConcertAHertz * std::exp2((midi - kConcertA) / double{kSemitonesInOctave});
}

/// The number of steps from `at` that the note struck there lasts: itself and the holds after it.
size_t heldSteps(const std::vector<Token>& tokens, size_t at, size_t total) {
    size_t length = 1;
    // `at` counts steps of the section, while the tokens wrap round. A hold that begins a repeated
    // line therefore prolongs the note that ended the pass before: in "- . c4 -" over 8 steps, the
    // c4 at step 2 lasts 3 steps. The one at step 6 lasts 2, as a note is not held past its
    // section.
    while (at + length < total && tokens[(at + length) % tokens.size()].kind == Token::Kind::Hold)
        ++length;
    return length;
}

/// The MIDI note of a note, or of a degree of the chord of the moment, before transposing.
int midiNote(const Pitch& pitch, const std::optional<Chord>& chord, const Part& part,
             const Section& section) {
    // A written note needs no chord, so a section without chords fails only when a degree is
    // played.
    if (pitch.kind == Pitch::Kind::Note) return pitch.value;
    if (!chord)
        section.heading.fail(
            fmt::format("the {} of section {} plays a degree where there is no chord", part.name,
                        section.name));
    // Degree 3 of Am in octave 4 is 69 + 3 = 72, the C above.
    return midiOf(chord->root, part.octave) + degreeInterval(pitch.value, *chord) + pitch.shift;
}

/// Adds one part's notes in one section, which starts at `start` seconds.
void playSection(const Tune& tune, const Part& part, const Section& section, int transpose,
                 double start, uint64_t& seed, std::span<float> out) {
    // A part that has no line in this section is silent there.
    const auto found = section.lines.find(part.name);
    if (found == section.lines.end()) return;
    const std::vector<Token>& tokens = found->second;
    // In seconds: at tempo 120 with 4 steps a beat, 60 / 120 / 4 = 0.125.
    const double step = 60 / tune.tempo / part.steps;
    const size_t total = static_cast<size_t>(section.beats * part.steps);

    for (size_t at = 0; at < total; ++at) {
        const Token& token = tokens[at % tokens.size()];
        if (token.kind != Token::Kind::Strike) continue;
        const size_t length = heldSteps(tokens, at, total);
        // A note of 3 steps at gate 0.9 is held for 2.9 steps. The seed counts on through the
        // whole tune, so the same source gives the same numbers again, but a note added early
        // changes those of the notes played after it.
        Note note{.start = start + static_cast<double>(at) * step,
                  .hold = (static_cast<double>(length) - 1 + part.gate) * step,
                  .volume = part.volume * token.accent,
                  .seed = ++seed};
        // The chord of the beat in which the note is struck; a note held into the next chord keeps
        // its pitch. The choice makes a temporary, which the reference keeps alive for this turn
        // of the loop.
        const std::optional<Chord>& chord =
            section.chords.empty() ? std::nullopt : section.chords[at / part.steps];
        for (const Pitch& pitch : token.pitches) {
            if (pitch.kind != Pitch::Kind::Drum) {
                // Pitches struck together are gathered into one Note and played by one call. The
                // transposition is added here, so drums are not moved by it.
                note.pitches.push_back(hertz(midiNote(pitch, chord, part, section) + transpose));
                continue;
            }
            // A drum sounds for one step, whatever holds follow it.
            const Note hit{.start = note.start,
                           .hold = part.gate * step,
                           .pitches = {pitch.drum->pitch.value_or(kDrumHertz)},
                           .volume = note.volume,
                           .seed = ++seed};
            play(*pitch.drum, hit, out);
        }
        // A kit has no instrument, but readPitch gives it drums alone, so the list is empty and
        // the null is not reached.
        if (!note.pitches.empty()) play(*part.instrument, note, out);
    }
}

void echo(std::span<float> samples, size_t delay, double level) {
    // Runs forward in place, so the sample read already holds its own echoes. At level 0.5 a sound
    // returns at 0.5, 0.25, 0.125 and so on, one delay apart.
    for (size_t n = delay; n < samples.size(); ++n)
        samples[n] += static_cast<float>(level * samples[n - delay]);
}

}  // namespace

Recording playTune(const std::filesystem::path& file, const Instruments& instruments) {
    const Tune tune = readTune(file, instruments);
    const double beat = 60 / tune.tempo;
    int beats = 0;
    for (const auto& [section, transpose] : tune.order) beats += section->beats;
    // Rounded once for the whole tune rather than for each section, so that rounding errors do not
    // add up.
    const auto length = static_cast<size_t>(std::lround(beats * beat * kRate));

    // The extra seconds give late notes and echoes room to ring beyond the last beat.
    Recording recording{.samples = std::vector<float>(length + size_t{kTailSeconds * kRate}),
                        .loops = tune.loops,
                        .beat = beat * kRate,
                        .role = tune.role,
                        .truePeak = tune.truePeak};
    // Each part is rendered apart from the mix so that its echo repeats that part alone; the
    // buffer is cleared and used again for the next one.
    std::vector<float> voice(recording.samples.size());
    uint64_t seed = 0;
    for (const Part& part : tune.parts) {
        std::ranges::fill(voice, 0.f);
        double start = 0;
        for (const auto& [section, transpose] : tune.order) {
            playSection(tune, part, *section, transpose, start, seed, voice);
            // Only the start moves on. The sections share the buffer, so a note may ring over into
            // the next one.
            start += section->beats * beat;
        }
        if (part.echoLevel > 0)
            echo(voice, static_cast<size_t>(std::lround(part.echoBeats * beat * kRate)),
                 part.echoLevel);
        for (size_t n = 0; n < voice.size(); ++n) recording.samples[n] += voice[n];
    }
    // A loop comes out at exactly `length`, its tail added to its start. A tune played once keeps
    // its tail until it falls silent.
    if (tune.loops)
        wrapAround(recording.samples, length);
    else
        trimEnd(recording.samples, length, kRate);
    return recording;
}

}  // namespace bake::sound
