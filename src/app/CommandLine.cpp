#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/UserDataFolder.h"
#include "app/ValueExplain.h"
#include "catalogue/Catalogue.h"
#include "custom/ConversionTable.h"
#include "custom/CustomUnitFile.h"
#include "main/Calculation.h"
#include "options/OptionsFile.h"
#include "core/DataFolder.h"
#include "core/NumberText.h"

namespace commandline {
namespace {

using valuetext::Quote;

constexpr std::string_view kProgram = "mirvane";
// More places than this only round digits FormatDouble never shows.
constexpr int kMaxPlaces = 15;
// How many close names an error about an unknown name offers.
constexpr std::size_t kSuggestions = 3;

constexpr std::string_view kHelp =
    R"(Usage: mirvane [--user-data]
       mirvane --convert VALUE FROM TO [--places N] [--user-data]
       mirvane --list [CATEGORY] [--user-data]

Mirvane converts values between units of measure. Without options it opens
its window; with --convert or --list it answers here and needs no display.

Options:
  --convert VALUE FROM TO  Convert VALUE from the unit FROM to the unit TO and
                           print the result as the window shows it after
                           "Calculate!". VALUE is read as the window's value
                           edit reads it: a decimal number with a point, such
                           as 1.5, -40 or 2e3.
  --places N               Round to N decimal places, 0 to 15. Without it, the
                           places set in the window's options, else 2.
  --list [CATEGORY]        List the categories, or the source units of one
                           category in list order, each followed by its target
                           units and their factors.
  --user-data              Use the data folder of the program started from
                           the desktop menu, mirvane/data in $XDG_DATA_HOME
                           (~/.local/share), rather than "data" below the
                           working directory.
  -h, --help               Show this help.
  -v, --version            Show the version.

Unit and category names match exactly, as in the window: whole, with their
case, blanks and full stops ("Feet", not "feet"; "*Custom*"). Quote names
that hold blanks or stars. The custom units come from custom.qd and the
decimal places from config.qd in the data folder; neither file is written.

Exit status: 0 on success, 2 when the arguments are refused.
)";

// The options only the command line knows; any of them asks for it.
constexpr std::string_view kOwnOptions[] = {"--convert", "--list", "--places", "--help", "-h", "--version", "-v"};

std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Edit distance ignoring ASCII case: a name typed in the wrong case is the
// closest of all.
std::size_t Distance(std::string_view a, std::string_view b) {
    const std::string x = Folded(a), y = Folded(b);
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) {
        if (!list.empty()) list += ", ";
        list += Quote(name);
    }
    return list;
}

// "unknown unit "feet"; did you mean "Feet", "Meters" or "Miles"?" for a
// name not among `known`: the closest names first, in the order of `known`
// among equally close ones.
std::string UnknownName(std::string_view what, std::string_view name, std::vector<std::string> known) {
    std::stable_sort(known.begin(), known.end(), [name](const std::string& a, const std::string& b) {
        return Distance(name, a) < Distance(name, b);
    });
    if (known.size() > kSuggestions) known.resize(kSuggestions);
    std::string message = "unknown " + std::string(what) + " " + Quote(name);
    if (known.empty()) return message;
    message += "; did you mean ";
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (i > 0) message += i + 1 == known.size() ? " or " : ", ";
        message += Quote(known[i]);
    }
    message += "?";
    if (Distance(name, known.front()) == 0) message += " Names match exactly, case included.";
    return message;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The whole content of an existing file; nothing when it is missing or
// unreadable. Unlike the window's readers this never creates the file.
std::optional<std::string> ReadExisting(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return content;
}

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

// Everything one run knows: the catalogue and the user's data as read.
class Session {
public:
    Session(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    int Run(const QStringList& arguments);

private:
    int Refuse(const std::string& message) {
        m_err << kProgram << ": " << message << '\n';
        return kRefused;
    }
    int Finish() {
        m_out.flush();
        return m_out ? kSucceeded : kFailed;
    }

    std::string PathOf(std::string_view fileName) const {
        std::string path = m_folder;
        if (!path.empty() && path.back() != '/') path += '/';
        return path.append(fileName);
    }
    void ReadCustomUnits() {
        if (const auto text = ReadExisting(PathOf(customfile::kFileName))) {
            m_custom = customfile::Parse(*text).records;
        }
    }
    // The places the window would round to: the options file's first field
    // when it reads, else the first-run value.
    int DefaultPlaces() const {
        const auto text = ReadExisting(PathOf(optionsfile::kFileName));
        return optionsfile::Interpret(text ? optionsfile::Parse(*text) : optionsfile::Fields{}).decimals;
    }

    const customfile::Record* FindCustom(const std::string& from) const {
        for (const auto& record : m_custom) {
            if (record.from == from) return &record;  // the first slot with the name wins, as in the window
        }
        return nullptr;
    }
    std::optional<Category> FindFixedSource(const std::string& name) const;
    std::vector<std::string> KnownSources() const;

    int Convert(const QString& valueText, const std::string& from, const std::string& to,
                const std::optional<QString>& placesText);
    int List(const std::optional<std::string>& categoryName);
    void ListCustom();

    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_folder = datafolder::Folder();
    std::vector<customfile::Record> m_custom;
};

std::optional<Category> Session::FindFixedSource(const std::string& name) const {
    for (const auto& c : AllCategories()) {
        if (catalogue::IsCustomCategory(c.group, c.category)) continue;
        const auto sources = catalogue::SourceNames(c.group, c.category);
        if (std::find(sources.begin(), sources.end(), name) != sources.end()) return c;
    }
    return std::nullopt;
}

std::vector<std::string> Session::KnownSources() const {
    std::vector<std::string> names;
    for (const auto& c : AllCategories()) {
        if (catalogue::IsCustomCategory(c.group, c.category)) continue;
        for (const auto& name : catalogue::SourceNames(c.group, c.category)) AddOnce(names, name);
    }
    for (const auto& record : m_custom) AddOnce(names, record.from);
    return names;
}

int Session::Run(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption convert(QStringLiteral("convert"), QString(), QStringLiteral("VALUE"));
    const QCommandLineOption list(QStringLiteral("list"));
    const QCommandLineOption places(QStringLiteral("places"), QString(), QStringLiteral("N"));
    const std::string_view userDataName = userdata::kOption.substr(2);  // without its "--"
    const QCommandLineOption userData(
        QString::fromLatin1(userDataName.data(), static_cast<qsizetype>(userDataName.size())));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({convert, list, places, userData, help, version});
    if (!parser.parse(arguments)) return Refuse(parser.errorText().toStdString() + " See mirvane --help.");

    if (parser.isSet(help)) {
        m_out << kHelp;
        return Finish();
    }
    if (parser.isSet(version)) {
        m_out << "Mirvane " << MIRVANE_VERSION << '\n';
        return Finish();
    }
    if (parser.isSet(userData)) m_folder = userdata::FolderPath();

    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(convert) && parser.isSet(list)) return Refuse("--convert and --list cannot be given together");
    if (parser.isSet(places) && !parser.isSet(convert)) return Refuse("--places goes with --convert");
    if (parser.values(places).size() > 1) return Refuse("--places is given more than once");
    if (parser.isSet(convert)) {
        if (parser.values(convert).size() > 1) return Refuse("--convert is given more than once");
        if (positional.size() < 2) return Refuse("--convert needs a value, a source unit and a target unit");
        if (positional.size() > 2) return Refuse("unexpected argument " + Quote(positional[2].toStdString()));
        const std::optional<QString> placesText =
            parser.isSet(places) ? std::optional<QString>(parser.value(places)) : std::nullopt;
        return Convert(parser.value(convert), positional[0].toStdString(), positional[1].toStdString(), placesText);
    }
    if (parser.isSet(list)) {
        if (positional.size() > 1) return Refuse("unexpected argument " + Quote(positional[1].toStdString()));
        return List(positional.isEmpty() ? std::nullopt : std::optional<std::string>(positional[0].toStdString()));
    }
    return Refuse("nothing to do; give --convert or --list (see mirvane --help)");
}

int Session::Convert(const QString& valueText, const std::string& from, const std::string& to,
                     const std::optional<QString>& placesText) {
    const std::string text = valueText.toStdString();
    const std::optional<double> value = numtext::ReadDouble(text);
    if (!value) return Refuse("the value " + Quote(text) + " is refused: " + *valuetext::WhyRefused(text));
    int places = 0;
    if (placesText) {
        const std::string placesString = placesText->toStdString();
        const std::optional<int> read = numtext::ReadInt(placesString);
        if (!read || *read < 0 || *read > kMaxPlaces) {
            return Refuse("--places takes a whole number from 0 to " + numtext::FormatInt(kMaxPlaces) + ", not " +
                          Quote(placesString));
        }
        places = *read;
    } else {
        places = DefaultPlaces();
    }
    ReadCustomUnits();

    std::optional<double> result;
    std::vector<std::string> targets;
    if (const auto category = FindFixedSource(from)) {
        targets = catalogue::TargetNames(from);
        const auto target = std::find(targets.begin(), targets.end(), to);
        if (target != targets.end()) {
            if (catalogue::IsTempCategory(category->group, category->category)) {
                // The window picks the formula by the two list positions.
                const auto sources = catalogue::SourceNames(category->group, category->category);
                const auto source = std::find(sources.begin(), sources.end(), from) - sources.begin();
                result = calculation::Temperature(static_cast<int>(source),
                                                  static_cast<int>(target - targets.begin()), *value);
            } else {
                result = *value * catalogue::LookupFactor(from, to);
            }
        }
    }
    const customfile::Record* custom = FindCustom(from);
    if (custom) {
        if (!result && custom->to == to) result = *value * custom->factor;
        AddOnce(targets, custom->to);
    }
    if (!result) {
        if (targets.empty()) return Refuse(UnknownName("unit", from, KnownSources()));
        return Refuse("no conversion from " + Quote(from) + " to " + Quote(to) + "; " + Quote(from) +
                      " converts to " + QuotedList(targets));
    }
    m_out << numtext::FormatDouble(CConversionTable::RoundToPlaces(*result, places)) << '\n';
    return Finish();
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
        std::vector<std::string> names;
        for (const auto& c : categories) names.push_back(c.name);
        return Refuse(UnknownName("category", *categoryName, names));
    }
    if (catalogue::IsCustomCategory(category->group, category->category)) {
        ListCustom();
        return Finish();
    }
    const bool temp = catalogue::IsTempCategory(category->group, category->category);
    for (const auto& source : catalogue::SourceNames(category->group, category->category)) {
        m_out << source << '\n';
        for (const auto& target : catalogue::TargetNames(source)) {
            m_out << '\t' << target << '\t'
                  << (temp ? std::string("by formula") : numtext::FormatDouble(catalogue::LookupFactor(source, target)))
                  << '\n';
        }
    }
    return Finish();
}

void Session::ListCustom() {
    ReadCustomUnits();
    // Each name once, in list order, with the target the window offers for
    // it: that of its first record.
    std::vector<std::string> names;
    for (const auto& record : m_custom) AddOnce(names, record.from);
    std::stable_sort(names.begin(), names.end(), catalogue::NameLessNoCase);
    for (const auto& name : names) {
        const customfile::Record* record = FindCustom(name);
        m_out << name << '\n' << '\t' << record->to << '\t' << numtext::FormatDouble(record->factor) << '\n';
    }
}

}  // namespace

bool IsRequested(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        for (const auto option : kOwnOptions) {
            if (argument == option) return true;
            if (option.size() > 2 && argument.size() > option.size() && argument.substr(0, option.size()) == option &&
                argument[option.size()] == '=') {
                return true;
            }
        }
    }
    return false;
}

int Run(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    return Session(out, err).Run(arguments);
}

}  // namespace commandline
