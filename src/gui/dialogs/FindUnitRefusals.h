#pragma once
// Why a line typed into Find Unit leads nowhere, in the dialog's words:
// each refusal of the core as whole sentences through tr(), in the Find
// Unit dialog's context, lists joined and names quoted through tr() too.
// The English is the command line's, letter for letter.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "core/TypedConversion.h"
#include "core/TypedNames.h"
#include "core/ValueExplain.h"

class FindUnitRefusals {
    Q_DECLARE_TR_FUNCTIONS(FindUnitDialog)

public:
    static QString Text(const typedconversion::Refusal& refusal);

private:
    // A typed text as valuetext::Shown shows it, in quotation marks.
    static QString Quoted(std::string_view text);
    // Items joined by commas, the last two by "or" when `orLast`.
    static QString Listed(const QStringList& items, bool orLast);
    static QString QuotedList(const typednames::Names& names, bool orLast);
    // Clauses joined by semicolons.
    static QString Clauses(const QStringList& clauses);
    // A typed name, with the names it stands for unless it is the one.
    static QString Named(const std::string& typed, const typednames::Names& meant);
    static QString ShortName(const std::string& shortName, const std::string& name);
    // "a" converts to "b", "c"; ... for each source.
    static QString ConvertsTo(const std::vector<typednames::Reach>& sources);
    static QString Text(typedconversion::SplitError error);
    static QString Text(const typedconversion::TooManyFields& refusal);
    static QString Text(const typedconversion::ValueRefused& refusal);
    static QString Text(const valuetext::ValueRefusal& why);
    static QString Text(const typednames::Refusal& refusal);
    static QString Text(const typednames::UnknownName& refusal);
    static QString Text(const typednames::OnlyATarget& refusal);
    static QString Text(const typednames::OnlyASource& refusal);
    static QString Text(const typednames::NoConversion& refusal);
    static QString Text(const typednames::Ambiguous& refusal);
};
