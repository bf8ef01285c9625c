#pragma once
// Runs the command line in-process, as `mirvane ARGS...` would, and keeps
// what it wrote; and the fixture the command-line tests share: a fresh
// working directory with an empty data folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

struct CommandLineOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// `input` is what a batch reads as its standard input.
inline CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string> arguments{"mirvane"};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out, err;
    CommandLineOutcome outcome;
    outcome.status = commandline::Run(arguments, {in, out, err});
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

class CommandLineFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("data")));
    }
    void TearDown() override { QDir::setCurrent(m_previousDir); }

    // Writes `content` as the file `path`, relative to the working directory.
    static void Write(const QString& path, const std::string& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }

    QTemporaryDir m_dir;
    QString m_previousDir;
};
