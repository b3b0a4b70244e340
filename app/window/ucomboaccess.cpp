/*
 * Supplies the accessible interface of combo boxes through a factory registered with QAccessible.
 * When an interface is wanted for an object, Qt calls the factory with a class name; it answers
 * with a new interface for a combo box and with null for anything else, which leaves the object to
 * Qt's other factories. The interface keeps no copy of the box's state: names, values and children
 * are read from the box at the moment they are asked for.
 */
#include "app/window/ucomboaccess.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

class TNamedComboAccessible : public QAccessibleWidget {
public:
    explicit TNamedComboAccessible(QComboBox* Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {}

    // The cast holds because the constructor accepts nothing but a QComboBox.
    QComboBox* Box() const { return static_cast<QComboBox*>(object()); }

    // The list of choices first, then the name field of an editable box.
    int childCount() const override { return Box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->isEditable())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }

    // Has to number the children as child() does: the list is 0, the name field 1, and any other
    // object gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == Box()->view())
            return 0;
        // A box that is not editable has no line edit, so isEditable() is asked before lineEdit()
        // is used.
        if (Box()->isEditable() && child->object() == Box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (Box()->isEditable() && Box()->lineEdit()->rect().contains(x, y))
            return child(1);
        return nullptr;
    }

    // The box passes its focus on to its name field, which is where typing goes.
    QAccessibleInterface* focusChild() const override {
        return Box()->isEditable() ? child(1) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (!Box()->accessibleName().isEmpty())
                return Box()->accessibleName();
            return Value();
        case QAccessible::Value:
            return Value();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString& actionName) const override {
        if (actionName == showMenuAction() || actionName == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }

    // Both actions toggle the list: with it already open, either one closes it.
    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString Value() const {
        return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
    }
};

QAccessibleInterface* NamedComboFactory(const QString& Key, QObject* Object) {
    // Qt tries an object's own class name first and then those of its base classes, so a class
    // derived from QComboBox gets here under the base name too.
    if (Key != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = qobject_cast<QComboBox*>(Object);
    return box ? new TNamedComboAccessible(box) : nullptr;
}

}  // namespace

void UseNamedComboBoxes() {
    // A local static is initialised once, on the first call, so later calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(NamedComboFactory);
        return true;
    }();
    (void)installed;
}
