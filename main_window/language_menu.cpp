// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_menu.h"

#include "dialog_service.h"
#include "language_choice.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The name with a mnemonic: its first letter that no other item of the menu has taken.
QString withMnemonic(const QString& name, QSet<QChar>& taken) {
    // The letters are tried from the left and compared in lower case. With s and f taken,
    // "Français" becomes "F&rançais", and r is then taken for the names that follow.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar letter = name[i].toLower();
        if (letter.isLetter() && !taken.contains(letter)) {
            taken.insert(letter);
            QString text = name;
            text.insert(i, u'&');
            return text;
        }
    }
    // When no letter is left, the name stays without a mnemonic and the set is unchanged.
    return name;
}

// The letter after the ampersand, in lower case as withMnemonic compares it. A text with no
// ampersand, or with one at its very end, gives a null QChar, which is not a letter and so blocks
// none.
QChar mnemonicOf(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

} // namespace

// Only the empty submenu is made here. The connections capture this object, so it must live as
// long as the window and the menu can send their signals.
LanguageMenu::LanguageMenu(QWidget* window, QMenu* settings, DialogService& dialogs)
    : window_(window), dialogs_(dialogs) {
    settings->addSeparator();
    menu_ = settings->addMenu(tr("La&nguage"));
    QObject::connect(menu_, &QMenu::aboutToShow, window, [this] { makeItems(); });
}

const QList<QAction*>& LanguageMenu::languageItems() {
    makeItems();
    return items_;
}

QAction* LanguageMenu::numbersItem() {
    makeItems();
    return numbers_;
}

void LanguageMenu::makeItems() {
    // numbers_ doubles as the mark that the items exist: the menu may open many times, and the
    // accessors call this too, but the items are added once.
    if (numbers_ != nullptr)
        return;
    QWidget* window = window_;
    // An action group is exclusive by default: checking one language unchecks the one before.
    auto* group = new QActionGroup(menu_);
    const QString chosen = languages::chosen();

    QAction* system = menu_->addAction(tr("The &system's language"));
    numbers_ = new QAction(tr("Numbers in the language's own &format"), window);
    // The letters are read from the translated captions, so the two fixed items keep theirs in
    // whatever language the menu is shown.
    QSet<QChar> taken = {mnemonicOf(system->text()), mnemonicOf(numbers_->text())};
    items_ << system;
    menu_->addSeparator();
    // Each language's own name is read from its catalogue once.
    QStringList shipped = languages::shipped();
    shipped << QStringLiteral("en");
    std::vector<std::pair<QString, QString>> named; // its own name, its code
    for (const QString& code : shipped)
        named.emplace_back(languages::ownName(code), code);
    // The order matters beyond the look of the menu: names are given their mnemonics in this
    // order, so an earlier name has first pick of the letters.
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    QStringList codes;
    for (const auto& [name, code] : named) {
        codes << code;
        items_ << menu_->addAction(withMnemonic(name, taken));
    }
    for (qsizetype i = 0; i < items_.size(); ++i) {
        QAction* item = items_[i];
        // items_ starts with the system's language, which has no entry in codes, so the two lists
        // are one apart: items_[1] goes with codes[0]. The empty code stands for the system's
        // language, and that item is checked when the chosen code is empty.
        const QString code = i == 0 ? QString() : codes[i - 1];
        item->setCheckable(true);
        item->setChecked(code == chosen);
        item->setData(code);
        item->setProperty("languagesOwnName", i > 0);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, window, [this, code] { chooseLanguage(code); });
    }
    menu_->addSeparator();
    numbers_->setCheckable(true);
    // Set before the connection below: toggled is also sent by setChecked, and would open the
    // message of chooseNumbers while the menu is being built.
    numbers_->setChecked(languages::numbersInLanguagesFormat());
    menu_->addAction(numbers_);
    QObject::connect(numbers_, &QAction::toggled, window, [this](bool own) { chooseNumbers(own); });
}

void LanguageMenu::chooseLanguage(const QString& language) {
    languages::choose(language);
    dialogs_.information(tr("Language"),
                         language.isEmpty()
                             ? tr("Fauvelin speaks the system's language from its next start.")
                             : tr("From its next start, Fauvelin speaks the language chosen: %1.")
                                   .arg(languages::ownName(language)));
}

void LanguageMenu::chooseNumbers(bool own) {
    languages::setNumbersInLanguagesFormat(own);
    dialogs_.information(
        tr("Language"),
        own ? tr("From the next start, numbers are written in the chosen language's own format.")
            : tr("From the next start, numbers are written in the format of your system's "
                 "settings."));
}
