/*
 * Translates source texts and puts them on controls, keeping each source with its control.
 * SetTranslatedText stores the source as a dynamic property, one per role, and applies the
 * translation; RetranslateTexts later walks an object tree, reads those properties back and
 * applies them again through the same path. The object's type decides which setter a text or tip
 * reaches, so callers need not know it.
 */
#include "TranslatedText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>
#include <array>

// Lets a TUiText travel in a QVariant, which is how the dynamic properties hold it.
Q_DECLARE_METATYPE(TUiText)

namespace {

// The property under which an object keeps the source of one role's text.
const char *PropertyName(TTextRole role) {
    // Indexed by the role's value, so the names must stay in the order of TTextRole's enumerators
    // and grow with them.
    static constexpr std::array<const char *, 5> Names = {
        "pruhovkaTextSource", "pruhovkaTipSource", "pruhovkaTitleSource",
        "pruhovkaAccessibleNameSource", "pruhovkaAccessibleDescriptionSource"};
    return Names[static_cast<std::size_t>(role)];
}

void SetText(QObject *object, const QString &text) {
    if (auto *label = qobject_cast<QLabel *>(object)) {
        label->setText(text);
        label->adjustSize(); // the design sizes its labels to their text
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        button->setText(text);
    } else if (auto *box = qobject_cast<QGroupBox *>(object)) {
        box->setTitle(text);
    } else if (auto *menu = qobject_cast<QMenu *>(object)) {
        menu->setTitle(text);
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        action->setText(text);
    }
}

void SetTip(QObject *object, const QString &tip) {
    // A QAction is not a QWidget, so it needs its own branch; an object that is neither is left
    // alone.
    if (auto *action = qobject_cast<QAction *>(object)) {
        action->setToolTip(tip);
        action->setStatusTip(tip);
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        widget->setToolTip(tip);
    }
}

void Apply(QObject *object, TTextRole role, const QString &text) {
    auto *widget = qobject_cast<QWidget *>(object);
    switch (role) {
    case TTextRole::Text:
        SetText(object, text);
        break;
    case TTextRole::Tip:
        SetTip(object, text);
        break;
    case TTextRole::WindowTitle:
        if (widget)
            widget->setWindowTitle(text);
        break;
    case TTextRole::AccessibleName:
        if (widget)
            widget->setAccessibleName(text);
        break;
    case TTextRole::AccessibleDescription:
        if (widget)
            widget->setAccessibleDescription(text);
        break;
    }
}

// A role missing from this list would still be set at first but skipped when the language changes.
constexpr std::array AllRoles = {TTextRole::Text, TTextRole::Tip, TTextRole::WindowTitle,
                                 TTextRole::AccessibleName, TTextRole::AccessibleDescription};

void RetranslateOne(QObject *object) {
    for (const TTextRole role : AllRoles) {
        // An invalid value means that this role was never set through SetTranslatedText, so a text
        // set in another way is not overwritten.
        const QVariant kept = object->property(PropertyName(role));
        if (!kept.isValid())
            continue;
        Apply(object, role, Translated(kept.value<TUiText>()));
    }
}

} // namespace

QString Translated(const char *context, std::string_view source) {
    // A string_view need not end in a null character, which translate() relies on, so the source
    // is copied into a QByteArray that adds one.
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    return QCoreApplication::translate(context, key.constData());
}

QString Translated(TUiText text) {
    return QCoreApplication::translate(text.context, text.text);
}

std::string TranslatedUtf8(TUiText text) {
    return Translated(text).toStdString();
}

std::string TranslatedUtf8(TUiText text, std::initializer_list<std::string> args) {
    QString filled = Translated(text);
    // Each arg() call fills the lowest-numbered marker left: "%1 / %2" with a and b becomes "a /
    // %2", then "a / b".
    for (const std::string &arg : args)
        filled = filled.arg(QString::fromStdString(arg));
    return filled.toStdString();
}

void SetTranslatedText(QObject *object, TTextRole role, TUiText text) {
    object->setProperty(PropertyName(role), QVariant::fromValue(text));
    Apply(object, role, Translated(text));
}

void RetranslateTexts(QObject *root) {
    RetranslateOne(root);
    // findChildren searches recursively, so the objects at every depth are covered; root itself is
    // not in its result and is done above.
    for (QObject *object : root->findChildren<QObject *>())
        RetranslateOne(object);
}
