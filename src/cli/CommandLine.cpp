#include "cli/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/BatchLine.h"
#include "cli/CustomCheck.h"
#include "cli/UserDataFolder.h"
#include "core/BuildInfo.h"
#include "core/Calculation.h"
#include "core/Catalogue.h"
#include "core/CustomUnitFile.h"
#include "core/DataFolder.h"
#include "core/NumberText.h"
#include "core/OptionsFile.h"
#include "core/TextFile.h"
#include "core/TypedNames.h"
#include "core/ValueExplain.h"

namespace commandline {
namespace {

using valuetext::Quote;

constexpr std::string_view kProgram = "mirvane";
// More places than this only round digits FormatDouble never shows.
constexpr int kMaxPlaces = 15;

constexpr std::string_view kHelp =
    R"(Usage: mirvane [--user-data]
       mirvane --convert VALUE FROM TO [--places N] [--user-data]
       mirvane --batch [FILE] [--places N] [--user-data]
       mirvane --list [CATEGORY] [--user-data]
       mirvane --check-custom [--user-data]

Mirvane converts values between units of measure. Without options it opens
its window; with --convert, --batch or --list it answers here and needs no
display.

Options:
  --convert VALUE FROM TO  Convert VALUE from the unit FROM to the unit TO and
                           print the result as the window shows it after
                           "Calculate!". VALUE is read as the window's value
                           edit reads it: a decimal number with a point, such
                           as 1.5, -40 or 2e3.
  --batch [FILE]           Convert each line of FILE, or of standard input
                           when FILE is missing or -, written VALUE FROM TO;
                           a name with blanks in double quotes. A conversion
                           line holds at most 4096 characters; blank lines
                           and lines beginning with # are skipped whatever
                           their length, and so is a UTF-8 byte-order mark
                           at the start. Each conversion line gives one
                           output line, as --convert prints it; a refused
                           line gives an empty line, and its reason and line
                           number go to standard error.
  --places N               Round to N decimal places, 0 to 15. Without it, the
                           places set in the window's options, else 2.
  --list [CATEGORY]        List the categories, or the source units of one
                           category in list order with their short names, each
                           followed by its target units, their factors and
                           short names.
  --check-custom           Check the custom unit file: print each line where
                           its reading stops, or from which its records are
                           not read, as custom.qd:LINE: reason on standard
                           error, and exit with 1 when there is any.
  --user-data              Use the data folder of the program started from
                           the desktop menu, mirvane/data in $XDG_DATA_HOME
                           (~/.local/share), rather than "data" below the
                           working directory.
  -h, --help               Show this help.
  -v, --version            Show the version.

An option's value may follow =, as in --places=3; -- ends the options.

Unit names: a unit's exact name always wins ("Feet", "Pounds per sq in").
Otherwise a catalogue name is also found ignoring case ("feet"), in the
singular ("foot"), in the spelling of either list ("Miles per hour" or
"Miles per hr") and by its short names as written ("ft", "lb", "km/h", "psi",
"C", "mg"; "Mg" is not "mg"); where a short name stands for several units,
the one that converts to (or from) the other name given is taken.
Custom units match exactly. Quote names that hold blanks or stars. The
custom units come from custom.qd and the decimal places from config.qd in
the data folder; neither file is written.

Results: as the window shows them, rounded to the places (halves away from
zero), with up to 15 significant digits, in exponent form from 1e+015 up and
below 0.0001 (1.2e+021, 5e-005). A value or a result too large for a double
is refused. Kelvin conversions use 273, not 273.15. The catalogue's pairs go
one way: a source unit converts to its own targets (see --list CATEGORY),
and the reverse pair may not be there.

Exit status: 0 on success; 1 when a batch line was refused, the custom unit
file has a problem, the input could not be read to its end, the output could
not be written or no window can be opened; 2 when the arguments are refused.
)";

// How an option takes a value: not at all; as "--name VALUE" or
// "--name=VALUE"; or, for a command whose argument may be left out, only as
// "--name=VALUE", which then stands for that argument.
enum class Takes { kNothing, kValue, kJoinedArgument };

// The options the command line knows.
struct Option {
    std::string_view name;
    Takes takes;
};
enum OptionId { kConvert, kPlaces, kList, kBatch, kUserData, kHelpOption, kVersion, kListNames, kCheckCustom,
               kOptionCount };
constexpr Option kOptions[kOptionCount] = {
    {"convert", Takes::kValue},
    {"places", Takes::kValue},
    {"list", Takes::kJoinedArgument},
    {"batch", Takes::kJoinedArgument},
    {"user-data", Takes::kNothing},
    {"help", Takes::kNothing},
    {"version", Takes::kNothing},
    // The names the shell completion offers, one a line; with a source
    // name, the targets it converts to. Not in the help.
    {"list-names", Takes::kJoinedArgument},
    {"check-custom", Takes::kNothing},
};

// Qt's own options for every window (with one dash or two), and whether they
// take a value; only these may go with the window.
struct WindowOption {
    std::string_view name;
    bool takesValue;
};
constexpr WindowOption kWindowOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true}, {"qwindowtitle", true}, {"title", true},
    {"qwindowicon", true}, {"icon", true}, {"session", true}, {"display", true}, {"name", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false}, {"nograb", false},
    {"dograb", false}, {"sync", false}, {"visual", true}, {"ncols", true}, {"cmap", false},
    {"testability", false}, {"qmljsdebugger", true},
};

bool LooksLikeNumber(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

// Why the command line refuses a value text; nothing when it takes it.
std::optional<std::string> WhyValueRefused(std::string_view valueText);

// A category with the positions the window's tab rows give it.
struct Category {
    int group;
    int category;
    std::string name;
};

std::vector<Category> AllCategories() {
    std::vector<Category> categories;
    for (int group = 0; group < static_cast<int>(catalogue::GroupNames().size()); ++group) {
        int position = 0;
        for (const auto name : catalogue::CategoryNames(group)) {
            categories.push_back({group, position++, std::string(name)});
        }
    }
    return categories;
}

// "\tlb lbs" for a name with short names; nothing for one without.
std::string ShortNameColumn(std::string_view name) {
    std::string column;
    for (const auto shortName : catalogue::ShortNames(name)) {
        column += column.empty() ? '\t' : ' ';
        column += shortName;
    }
    return column;
}

// The arguments as read: each option's values in order, and the rest.
struct Arguments {
    std::vector<std::string> values[kOptionCount];
    std::vector<bool> given = std::vector<bool>(kOptionCount, false);
    std::vector<std::string> positional;
};

// Everything one run knows: the arguments, the catalogue and the user's data
// as read.
class Session {
public:
    explicit Session(const Streams& streams) : m_in(streams.in), m_out(streams.out), m_err(streams.err),
                                               m_flushEachLine(streams.flushEachLine) {}

    int Run(const std::vector<std::string>& arguments);

private:
    int Refuse(const std::string& message) {
        m_err << kProgram << ": " << message << '\n';
        return kRefused;
    }
    int Finish() {
        m_out.flush();
        return m_out ? kSucceeded : kFailed;
    }
    std::optional<std::string> Parse(const std::vector<std::string>& arguments, Arguments& read) const;

    std::string PathOf(std::string_view fileName) const {
        std::string path = m_folder;
        if (!path.empty() && path.back() != '/') path += '/';
        return path.append(fileName);
    }
    // The data files are read as the window reads them, by the same
    // functions, but a missing one is not created.
    std::vector<customfile::Record> ReadCustomUnits() const {
        const auto text = customfile::ReadText(PathOf(customfile::kFileName), textfile::WhenMissing::Leave);
        return text ? customfile::Parse(*text).records : std::vector<customfile::Record>{};
    }
    // The places the window would round to: the options file's first field
    // when it reads, else the first-run value.
    int DefaultPlaces() const {
        const auto fields = optionsfile::TryRead(PathOf(optionsfile::kFileName), textfile::WhenMissing::Leave);
        return optionsfile::Interpret(fields.value_or(optionsfile::Fields{})).decimals;
    }

    // The result line --convert prints for one conversion (without its line
    // end), or why there is none.
    std::variant<std::string, std::string> ConvertOne(std::string_view valueText, std::string_view from,
                                                      std::string_view to) const;
    // Reads the places and the custom units a conversion needs.
    void Prepare();
    int Convert(const std::vector<std::string>& words);
    int Batch(const std::optional<std::string>& fileName);
    int RunBatch(std::istream& in);
    int RunBatchLines(std::streambuf& input);
    int List(const std::optional<std::string>& categoryName);
    void ListCustom();
    int ListNames(const std::optional<std::string>& from);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_flushEachLine;
    std::string m_folder = datafolder::Folder();
    int m_places = 0;
    bool m_placesGiven = false;
    std::optional<typednames::Resolver> m_names;
};

std::optional<std::string> Session::Parse(const std::vector<std::string>& arguments, Arguments& read) const {
    bool optionsEnd = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnd || argument == "-" || argument.empty() || argument[0] != '-' || LooksLikeNumber(argument)) {
            read.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnd = true;
            continue;
        }
        std::string_view name = argument;
        std::optional<std::string> value;
        if (name == "-h") {
            name = "--help";
        } else if (name == "-v") {
            name = "--version";
        }
        const auto equals = name.find('=');
        if (name.substr(0, 2) == "--" && equals != std::string_view::npos) {
            value = std::string(name.substr(equals + 1));
            name = name.substr(0, equals);
        }
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions), [name](const Option& o) {
            return name.size() == o.name.size() + 2 && name.substr(0, 2) == "--" && name.substr(2) == o.name;
        });
        if (option == std::end(kOptions)) return "unknown option " + Quote(name) + "; see mirvane --help";
        const auto id = static_cast<std::size_t>(option - std::begin(kOptions));
        if (option->takes == Takes::kValue && !value) {
            // "--convert -- -40 C F": the options end before the value.
            if (i + 1 < arguments.size() && arguments[i + 1] == "--") {
                optionsEnd = true;
                ++i;
            }
            if (i + 1 == arguments.size()) return "missing value after " + std::string(name) + "; see mirvane --help";
            value = arguments[++i];
        }
        if (option->takes == Takes::kNothing && value) return std::string(name) + " takes no value";
        read.given[id] = true;
        if (value) read.values[id].push_back(*value);
    }
    return std::nullopt;
}

int Session::Run(const std::vector<std::string>& arguments) {
    Arguments read;
    if (const auto refusal = Parse(arguments, read)) return Refuse(*refusal);
    if (read.given[kHelpOption]) {
        m_out << kHelp;
        return Finish();
    }
    if (read.given[kVersion]) {
        m_out << "Mirvane " << buildinfo::kVersion << '\n';
        return Finish();
    }
    if (read.given[kUserData]) m_folder = userdata::FolderPath();
    // "--batch=FILE" names the argument that could follow "--batch".
    for (const OptionId id : {kList, kBatch, kListNames}) {
        read.positional.insert(read.positional.begin(), read.values[id].begin(), read.values[id].end());
    }
    if (read.given[kListNames]) {
        if (read.positional.size() > 1) return Refuse("unexpected argument " + Quote(read.positional[1]));
        return ListNames(read.positional.empty() ? std::nullopt : std::optional<std::string>(read.positional[0]));
    }

    const int commands = int(read.given[kConvert]) + int(read.given[kList]) + int(read.given[kBatch]);
    if (commands > 1) return Refuse("--convert, --batch and --list cannot be given together");
    if (read.given[kPlaces] && !read.given[kConvert] && !read.given[kBatch]) {
        return Refuse("--places goes with --convert or --batch");
    }
    if (read.values[kPlaces].size() > 1) return Refuse("--places is given more than once");
    if (read.given[kPlaces]) {
        const std::string& placesText = read.values[kPlaces].front();
        const std::optional<int> places = numtext::ReadInt(placesText);
        if (!places || *places < 0 || *places > kMaxPlaces) {
            return Refuse("--places takes a whole number from 0 to " + numtext::FormatInt(kMaxPlaces) + ", not " +
                          Quote(placesText));
        }
        m_places = *places;
        m_placesGiven = true;
    }
    const auto& positional = read.positional;
    if (read.given[kCheckCustom]) {
        if (commands > 0) return Refuse("--check-custom goes alone, with --user-data at most");
        if (!positional.empty()) return Refuse("unexpected argument " + Quote(positional.front()));
        return customcheck::Run(PathOf(customfile::kFileName), m_err);
    }
    if (read.given[kConvert]) {
        if (read.values[kConvert].size() > 1) return Refuse("--convert is given more than once");
        if (positional.size() < 2) return Refuse("--convert needs a value, a source unit and a target unit");
        if (positional.size() > 2) return Refuse("unexpected argument " + Quote(positional[2]));
        return Convert({read.values[kConvert].front(), positional[0], positional[1]});
    }
    if (read.given[kBatch]) {
        if (positional.size() > 1) return Refuse("unexpected argument " + Quote(positional[1]));
        return Batch(positional.empty() ? std::nullopt : std::optional<std::string>(positional.front()));
    }
    if (read.given[kList]) {
        if (positional.size() > 1) return Refuse("unexpected argument " + Quote(positional[1]));
        return List(positional.empty() ? std::nullopt : std::optional<std::string>(positional[0]));
    }
    if (!positional.empty()) {
        return Refuse("unexpected argument " + Quote(positional.front()) + "; give --convert, --batch or --list (see "
                      "mirvane --help)");
    }
    return Refuse("nothing to do; give --convert, --batch or --list (see mirvane --help)");
}

std::optional<std::string> WhyValueRefused(std::string_view valueText) {
    const std::optional<double> value = numtext::ReadDouble(valueText);
    if (!value) return "the value " + Quote(valueText) + " is refused: " + *valuetext::WhyRefused(valueText);
    // The window takes such a value as infinity; here a result must be a
    // number a script can use.
    if (!std::isfinite(*value)) return "the value " + Quote(valueText) + " is refused: it is too large for a double";
    return std::nullopt;
}

std::variant<std::string, std::string> Session::ConvertOne(std::string_view valueText, std::string_view from,
                                                           std::string_view to) const {
    using Result = std::variant<std::string, std::string>;
    if (auto refusal = WhyValueRefused(valueText)) return Result(std::in_place_index<1>, std::move(*refusal));
    const double value = *numtext::ReadDouble(valueText);
    auto resolved = m_names->Resolve(from, to);
    if (const auto* refusal = std::get_if<std::string>(&resolved)) return Result(std::in_place_index<1>, *refusal);
    const auto& found = std::get<typednames::Resolved>(resolved);
    if (!found.conversion.byFormula && !std::isfinite(found.conversion.factor)) {
        return Result(std::in_place_index<1>, "the factor from " + Quote(found.from) + " to " + Quote(found.to) +
                                                  " is too large for a double");
    }
    // A pair always has a formula for its positions; the fallback only keeps
    // the type honest.
    const double result =
        calculation::RoundToPlaces(calculation::Convert(found.conversion, value).value_or(0.0), m_places);
    if (!std::isfinite(result)) {
        return Result(std::in_place_index<1>, "the result of " + Quote(valueText) + " " + Quote(found.from) +
                                                  " in " + Quote(found.to) + " is too large for a double");
    }
    return Result(std::in_place_index<0>, numtext::FormatDouble(result));
}

int Session::Convert(const std::vector<std::string>& words) {
    // The value is checked before any file is read.
    if (const auto refusal = WhyValueRefused(words[0])) return Refuse(*refusal);
    Prepare();
    const auto result = ConvertOne(words[0], words[1], words[2]);
    if (result.index() == 1) return Refuse(std::get<1>(result));
    m_out << std::get<0>(result) << '\n';
    return Finish();
}

void Session::Prepare() {
    if (!m_placesGiven) m_places = DefaultPlaces();
    m_names.emplace(ReadCustomUnits());
}

int Session::Batch(const std::optional<std::string>& fileName) {
    if (!fileName || *fileName == "-") {
        Prepare();
        return RunBatch(m_in);
    }
    std::error_code error;
    std::ifstream file(*fileName, std::ios::binary);
    if (!file || std::filesystem::is_directory(*fileName, error)) return Refuse("cannot read " + Quote(*fileName));
    Prepare();
    return RunBatch(file);
}

int Session::RunBatch(std::istream& in) {
    // The stream's buffer is read directly, for speed; a file that fails
    // part way (a read error) throws from there.
    try {
        return RunBatchLines(*in.rdbuf());
    } catch (const std::exception&) {
        m_out.flush();
        m_err << kProgram << ": the input could not be read to its end\n";
        return kFailed;
    }
}

int Session::RunBatchLines(std::streambuf& input) {
    bool refused = false;
    std::string line, output;
    batchline::Fields fields;
    batchline::LineReader reader(input);
    for (std::size_t number = 1;; ++number) {
        const auto read = reader.Next(line);
        if (read == batchline::ReadResult::End) break;
        std::optional<std::string> refusal;
        if (read == batchline::ReadResult::TooLong) {
            refusal = "the line is longer than " + numtext::FormatInt(static_cast<int>(batchline::kMaxLine)) +
                      " characters";
        } else if (const auto error = batchline::Split(line, fields)) {
            refusal = *error;
        } else if (fields.empty()) {
            continue;  // blank, or a comment
        } else if (fields.size() != 3) {
            refusal = "expected VALUE FROM TO, found " + numtext::FormatInt(static_cast<int>(fields.size())) +
                      (fields.size() == 1 ? " field" : " fields");
        } else {
            auto result = ConvertOne(fields[0], fields[1], fields[2]);
            if (result.index() == 0) {
                output = std::move(std::get<0>(result));
            } else {
                refusal = std::move(std::get<1>(result));
            }
        }
        if (refusal) {
            refused = true;
            output.clear();
            // What went out so far goes first, so that a terminal shows both
            // streams in line order.
            if (m_flushEachLine) m_out.flush();
            m_err << kProgram << ": line " << number << ": " << *refusal << '\n';
        }
        output += '\n';
        m_out << output;
        if (m_flushEachLine) m_out.flush();
    }
    const int status = Finish();
    return status == kSucceeded && refused ? kFailed : status;
}

int Session::List(const std::optional<std::string>& categoryName) {
    const auto categories = AllCategories();
    if (!categoryName) {
        for (int group = 0; group < static_cast<int>(catalogue::GroupNames().size()); ++group) {
            m_out << catalogue::GroupNames()[group] << '\n';
            for (const auto name : catalogue::CategoryNames(group)) m_out << '\t' << name << '\n';
        }
        return Finish();
    }
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [&](const Category& c) { return c.name == *categoryName; });
    if (category == categories.end()) {
        std::string names;
        for (const auto& c : categories) names += (names.empty() ? "" : ", ") + Quote(c.name);
        return Refuse("unknown category " + Quote(*categoryName) + "; the categories are " + names);
    }
    if (catalogue::IsCustomCategory(category->group, category->category)) {
        ListCustom();
        return Finish();
    }
    const bool temp = catalogue::IsTempCategory(category->group, category->category);
    for (const auto& source : catalogue::SourceNames(category->group, category->category)) {
        m_out << source << ShortNameColumn(source) << '\n';
        for (const auto& target : catalogue::TargetNames(source)) {
            m_out << '\t' << target << '\t'
                  << (temp ? std::string("by formula") : numtext::FormatDouble(catalogue::LookupFactor(source, target)))
                  << ShortNameColumn(target) << '\n';
        }
    }
    return Finish();
}

void Session::ListCustom() {
    // Each name once, in list order, with the target the window offers for
    // it: that of its first record.
    m_names.emplace(ReadCustomUnits());
    for (const customfile::Record* record : m_names->CustomUnits()) {
        m_out << record->from << '\n' << '\t' << record->to << '\t' << numtext::FormatDouble(record->factor) << '\n';
    }
}

int Session::ListNames(const std::optional<std::string>& from) {
    std::vector<std::string> names;
    const auto add = [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    };
    if (from) {
        // The targets `from` converts to, found as --convert finds them,
        // and their short names.
        m_names.emplace(ReadCustomUnits());
        for (const auto& target : m_names->TargetsFrom(*from)) {
            add(target);
            for (const auto shortName : catalogue::ShortNames(target)) add(shortName);
        }
        for (const auto& name : names) m_out << name << '\n';
        return Finish();
    }
    names = catalogue::AllSourceNames();
    for (const auto& name : catalogue::AllTargetNames()) add(name);
    for (const auto name : catalogue::NamesWithShortNames()) {
        for (const auto shortName : catalogue::ShortNames(name)) add(shortName);
    }
    for (const auto& record : ReadCustomUnits()) {
        add(record.from);
        add(record.to);
    }
    for (const auto& name : names) m_out << name << '\n';
    return Finish();
}

}  // namespace

bool IsRequested(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == userdata::kOption) continue;
        if (argument.size() < 2 || argument[0] != '-') return true;
        argument.remove_prefix(argument[1] == '-' ? 2 : 1);
        const auto equals = argument.find('=');
        const bool hasValue = equals != std::string_view::npos;
        const auto name = argument.substr(0, equals);
        const auto option = std::find_if(std::begin(kWindowOptions), std::end(kWindowOptions),
                                         [name](const WindowOption& o) { return o.name == name; });
        if (option == std::end(kWindowOptions)) return true;
        if (option->takesValue && !hasValue) {
            if (i + 1 == argc) return true;  // its value is missing
            ++i;
        }
    }
    return false;
}

int Run(const std::vector<std::string>& arguments, const Streams& streams) {
    return Session(streams).Run(arguments);
}

}  // namespace commandline
