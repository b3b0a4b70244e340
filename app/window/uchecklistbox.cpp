/*
 * Outlines the check boxes of a checkable list. A delegate lets the style paint each row, asks the
 * same style where the check indicator lies and draws a thin edge there in a colour mixed from the
 * palette. The list's constructor installs that delegate for its items.
 */
#include "app/window/uchecklistbox.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class TCheckBoxEdges : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        QStyledItemDelegate::paint(Painter, Option, Index);
        if (!(Index.flags() & Qt::ItemIsUserCheckable))
            return;
        QStyleOptionViewItem option = Option;
        // Fills the copied option from the item's data, its check state among them, which the
        // style needs to place the indicator.
        initStyleOption(&option, Index);
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option,
                                                widget);
        if (box.isEmpty())
            return;
        // Two thirds of the way from the background to the text: clearly an edge, yet
        // quieter than the text beside it.
        const QColor text = option.palette.color(QPalette::Text);
        const QColor base = option.palette.color(QPalette::Base);
        const QColor edge = QColor::fromRgbF((base.redF() + 2 * text.redF()) / 3,
                                             (base.greenF() + 2 * text.greenF()) / 3,
                                             (base.blueF() + 2 * text.blueF()) / 3);
        Painter->save();
        Painter->setPen(edge);
        Painter->setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel past a rectangle's right and bottom, so a box 16 wide is
        // drawn as 15 to stay inside the indicator.
        Painter->drawRect(box.adjusted(0, 0, -1, -1));
        Painter->restore();
    }
};

}  // namespace

TCheckListBox::TCheckListBox(QWidget* Parent) : QListWidget(Parent) {
    setItemDelegate(new TCheckBoxEdges(this));
}
