// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Dialogs that are recorded instead of shown. Input boxes and file dialogs take their answers
// from a queue (nullopt stands for Cancel), and so do the error report (Continue once it is
// empty) and the question whether to save (Discard once it is empty).
class RecordingDialogs : public DialogService {
public:
    struct Shown {
        QString kind, caption, text;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& s, std::ostream* os) {
            *os << s.kind.toStdString() << " \"" << s.caption.toStdString()
                << "\": " << s.text.toStdString();
        }
    };
    std::vector<Shown> shown;
    std::deque<std::optional<QString>> answers;
    std::deque<ErrorChoice> reportChoices;
    std::deque<SaveChoice> saveChoices;

    void warning(const QString& caption, const QString& text) override {
        shown.push_back({"warning", caption, text});
    }
    void error(const QString& caption, const QString& text) override {
        shown.push_back({"error", caption, text});
    }
    void information(const QString& caption, const QString& text) override {
        shown.push_back({"information", caption, text});
    }
    QString inputBox(const QString& caption, const QString& prompt,
                     const QString& defaultText) override {
        shown.push_back({"input", caption, prompt + u'|' + defaultText});
        return nextAnswer().value_or(defaultText);
    }
    QString getOpenFileName(const QString& caption, const QString& folder,
                            const QString& filter) override {
        shown.push_back({"open", caption, folder + u'|' + filter});
        return nextAnswer().value_or(QString());
    }
    QString getSaveFileName(const QString& caption, const QString& proposed, const QString& filter,
                            const QString& suffix) override {
        shown.push_back({"save", caption, proposed + u'|' + filter + u'|' + suffix});
        return nextAnswer().value_or(QString());
    }

    // The print preview is recorded with its caption; its drawing and its choices are kept for
    // a test to run and change.
    std::function<void(QPrinter&)> lastPrint;
    std::vector<PrintChoice> lastPrintChoices;
    void printPreview(const QString& caption, const std::function<void(QPrinter&)>& print,
                      const std::vector<PrintChoice>& choices) override {
        shown.push_back({"print preview", caption, QString()});
        lastPrint = print;
        lastPrintChoices = choices;
    }

    std::optional<QString> nextAnswer() {
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    }
    ErrorChoice errorReport(const QString& message) override {
        shown.push_back({"report", QString(), message});
        if (reportChoices.empty())
            return ErrorChoice::Continue;
        const ErrorChoice choice = reportChoices.front();
        reportChoices.pop_front();
        return choice;
    }

    SaveChoice askSave(const QString& caption, const QString& text) override {
        shown.push_back({"ask save", caption, text});
        if (saveChoices.empty())
            return SaveChoice::Discard;
        const SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        return choice;
    }

    // The text of the one dialog shown since the last take(), or "" when none was.
    QString take() {
        QString text = shown.empty() ? QString() : shown.back().text;
        shown.clear();
        return text;
    }
};
