// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of fauvelin-export read into a request, before anything runs.

#include "export_request.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Outputs = std::vector<std::pair<ExportOutput, QString>>;

struct Row {
    QStringList arguments;
    Outputs outputs; // in the order they are written
    bool runsModel;
};

// The outputs written, and whether the model runs for them: CSV to standard output when none is
// asked for, nothing but the lesson for --save alone.
TEST(ExportRequest, OutputsAreWrittenInTheirOrderAndRunTheModel) {
    const Row rows[] = {
        {{}, {{ExportOutput::Csv, "-"}}, true},
        {{"--save", "k.fvl"}, {{ExportOutput::Lesson, "k.fvl"}}, false},
        {{"--svg", "o.svg", "--save", "k.fvl"},
         {{ExportOutput::Lesson, "k.fvl"}, {ExportOutput::Svg, "o.svg"}},
         true},
        {{"--csv", "r.csv", "--png", "p.png", "--captions", "--save", "k.fvl"},
         {{ExportOutput::Lesson, "k.fvl"},
          {ExportOutput::Captions, ""},
          {ExportOutput::Png, "p.png"},
          {ExportOutput::Csv, "r.csv"}},
         true},
        {{"--captions"}, {{ExportOutput::Captions, ""}}, true},
    };
    for (const Row& row : rows) {
        QString problem;
        const ExportRequest request =
            readExportRequest(QStringList{"fauvelin-export", "--sample"} + row.arguments, problem);
        const std::string line = row.arguments.join(' ').toStdString();
        EXPECT_EQ(problem, "") << line;
        EXPECT_EQ(request.outputs, row.outputs) << line;
        EXPECT_EQ(request.runsModel(), row.runsModel) << line;
    }
}

// --help and --version answer whatever else the line holds; the values are checked otherwise.
TEST(ExportRequest, HelpAndVersionComeBeforeTheValues) {
    QString problem;
    EXPECT_TRUE(readExportRequest({"fauvelin-export", "--every", "0", "--help"}, problem).help);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(
        readExportRequest({"fauvelin-export", "--view", "x", "--version"}, problem).version);
    EXPECT_EQ(problem, "");
    readExportRequest({"fauvelin-export", "--every", "0"}, problem);
    EXPECT_EQ(problem, "--every needs a whole number of at least 1");
}

// The picture module is loaded only for a picture: the command line is read as the tool reads
// it, so that an option's value (a title "--png") asks for none.
TEST(ExportRequest, OnlyAPictureOptionAsksForPictures) {
    const std::pair<std::vector<const char*>, bool> rows[] = {
        {{"--sample", "--png", "p.png"}, true},
        {{"--sample", "--svg=p.svg"}, true},
        {{"--sample", "--title", "--png", "--save", "k.fvl"}, false},
        {{"--sample", "--note", "--svg", "--csv", "-"}, false},
        {{"--sample", "--save", "k.fvl", "--captions"}, false},
        {{"--png", "p.png", "--help"}, false},
        {{"--png", "p.png", "--bogus"}, false},
    };
    for (const auto& [arguments, pictures] : rows) {
        std::vector<char*> line;
        for (const char* argument : arguments)
            line.push_back(const_cast<char*>(argument));
        EXPECT_EQ(asksForPictures(line), pictures) << arguments[1] << " " << arguments[2];
    }
}

} // namespace
