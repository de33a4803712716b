#include "vcl/qt/QtAccessibility.h"

#include "vcl/Control.h"
#include "vcl/detail/EventTrap.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/QtText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QWidget>

namespace vcl::qt {

namespace {

QAccessible::Role QtRole(TAccessibleRole role) {
    switch (role) {
    case arWindow:
        return QAccessible::Window;
    case arDialog:
        return QAccessible::Dialog;
    case arLabel:
        return QAccessible::StaticText;
    case arNotification:
        return QAccessible::Notification;
    case arLink:
        return QAccessible::Link;
    case arRadioButton:
        return QAccessible::RadioButton;
    case arSeparator:
        return QAccessible::Separator;
    case arNative:
        break;
    }
    return QAccessible::Client;
}

// A button's caption as it reads: "&" marks the access key, "&&" is one "&".
QString WithoutAccessKeyMark(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

// The name a link's one action has where desktop toolkits offer it.
QString ClickAction() {
    return QStringLiteral("click");
}

// A text, a link or a notification reads as its own text.
bool ReadsAsItsText(QAccessible::Role role) {
    return role == QAccessible::StaticText || role == QAccessible::Notification ||
           role == QAccessible::Link;
}

// The interface of a toolkit widget. It asks the control for everything on
// each call; once the control is gone (its widget goes after it) it is Qt's
// plain widget.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override { return QtRole(Role()); }

    QString text(QAccessible::Text t) const override {
        const TControl* control = Control();
        if (t != QAccessible::Name || control == nullptr || widget()->isWindow() ||
            !widget()->accessibleName().isEmpty()) {
            return QAccessibleWidget::text(t);
        }
        switch (Role()) {
        case arSeparator:
        case arNative:
            return {};
        case arRadioButton:
            return WithoutAccessKeyMark(ToQt(control->Caption()));
        default:
            return ToQt(control->Caption());
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Role() == arRadioButton) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
                state.checkable = true;
                state.checked = button->isChecked();
            }
        }
        return state;
    }

    // Qt relates each child of a group box to the box as labelled by its
    // caption. That holds for a field, whose name the caption is; a text
    // reads as itself, and a screen reader takes a text with a relation for
    // some field's label, so a dialog's texts went unread when it opened.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (ReadsAsItsText(role())) {
            found.removeIf(
                [](const auto& relation) { return relation.second == QAccessible::Label; });
        }
        return found;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            if (Role() == arLink) {
                names << ClickAction();
            } else if (Role() == arRadioButton) {
                names << toggleAction();
            }
        }
        return names + QAccessibleWidget::actionNames();
    }

    // The same path as the mouse: a link's click is its control's click, a
    // radio button's is the button's own.
    void doAction(const QString& name) override {
        if (!widget()->isEnabled()) {
            return;
        }
        if (Role() == arLink && name == ClickAction()) {
            if (TControl* control = Control()) {
                detail::Guarded([control] { control->Click(); });
            }
        } else if (Role() == arRadioButton && name == toggleAction()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
                button->click();
            }
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    TControl* Control() const { return ControlOf(widget()); }
    TAccessibleRole Role() const {
        const TControl* control = Control();
        return control != nullptr ? control->AccessibleRole() : arNative;
    }
};

// A group box as Qt's own interface has it, its caption the name, but the
// label of the fields in it alone: not of the texts beside them, which read
// as themselves (ControlAccessible::relations).
class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return WithoutAccessKeyMark(static_cast<const QGroupBox*>(widget())->title());
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) == 0 || text(QAccessible::Name).isEmpty()) {
            return found;
        }
        for (QObject* child : widget()->children()) {
            auto* field = qobject_cast<QWidget*>(child);
            if (field == nullptr || field->isWindow()) {
                continue;
            }
            if (QAccessibleInterface* kid = QAccessible::queryAccessibleInterface(field);
                kid != nullptr && !ReadsAsItsText(kid->role())) {
                found.append({kid, QAccessible::Labelled});
            }
        }
        return found;
    }
};

// The widgets behind the toolkit's own controls have no meta-object of their
// own, so Qt looks them up under their Qt base's class name. Any other widget
// of those classes (and a control's widget while it is being built or
// destroyed) is left to Qt.
QAccessibleInterface* ToolkitInterfaces(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || ControlOf(object) == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("QGroupBox")) {
        return new GroupBoxAccessible(static_cast<QGroupBox*>(object)); // owned by Qt's cache
    }
    if (className != QLatin1String("QWidget") && className != QLatin1String("QRadioButton")) {
        return nullptr;
    }
    return new ControlAccessible(static_cast<QWidget*>(object)); // owned by Qt's cache
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(ToolkitInterfaces);
}

void AccessibleNameChanged(QWidget& widget) {
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace vcl::qt
