#include "DirectoryListBox.h"

#include "Pictures.h"
#include "StandardErrorReport.h"
#include "controls/FocusMark.h"
#include "forms/Contrast.h"
#include "forms/ShownPath.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace brimsel::ui {
namespace {

constexpr int ItemHeight = 16;
constexpr int IndentStep = 10;
constexpr int LevelRole = Qt::UserRole;

forms::Colour formsColour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return forms::rgb(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                      static_cast<std::uint8_t>(rgb.blue()));
}

// The highlight of `group`, darkened where needed so that the selected line's text reads on it
// at 4.5:1; styles often pair a light highlight with white text.
void darkenHighlight(QPalette& palette, QPalette::ColorGroup group)
{
    const forms::Colour highlight =
        forms::darkenedUnder(formsColour(palette.color(group, QPalette::Highlight)),
                             formsColour(palette.color(group, QPalette::HighlightedText)), forms::TextContrast);
    palette.setColor(group, QPalette::Highlight,
                     QColor(forms::redOf(highlight), forms::greenOf(highlight), forms::blueOf(highlight)));
}

// Draws each item one step further in for each level of its folder below the root, and the
// current line's focus with the program's own mark, which stands out from the highlight: styles
// draw it in a shade of the highlight itself.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + index.data(LevelRole).toInt() * IndentStep);
        indented.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, indented, index);
        if (!(option.state & QStyle::State_HasFocus))
            return;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& colours = option.palette;
        controls::drawFocusMark(*painter, indented.rect, colours.color(selected ? QPalette::Highlight : QPalette::Base),
                                colours.color(QPalette::Text), colours.color(QPalette::HighlightedText));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + index.data(LevelRole).toInt() * IndentStep, ItemHeight};
    }
};

} // namespace

TDirectoryListBox::TDirectoryListBox(forms::FolderNavigation& navigation, const platform::AnsiCodec& codec,
                                     QWidget* parent)
    : QListWidget(parent), navigation_(navigation), codec_(codec)
{
    setItemDelegate(new IndentingDelegate(this));
    QPalette colours = palette();
    darkenHighlight(colours, QPalette::Active);
    darkenHighlight(colours, QPalette::Inactive);
    setPalette(colours);
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    showLines();
}

QString TDirectoryListBox::directory() const
{
    return QString::fromStdString(forms::shownPath(navigation_.directory(), codec_));
}

int TDirectoryListBox::highlightedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? currentRow() : rows.first().row();
}

void TDirectoryListBox::openHighlighted()
{
    if (const int row = highlightedRow(); row >= 0)
        afterMove(navigation_.openItem(static_cast<std::size_t>(row)));
}

void TDirectoryListBox::chooseVolume(int index)
{
    afterMove(navigation_.chooseVolume(index));
}

void TDirectoryListBox::afterMove(const forms::FolderNavigation::Move& move)
{
    if (move.outcome == forms::FolderNavigation::Outcome::Moved) {
        showLines();
        emit changed();
    } else if (move.outcome == forms::FolderNavigation::Outcome::Failed) {
        showStandardErrorReport(QString::fromStdString(move.error.text));
    }
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        runHandler([this] { openHighlighted(); });
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::focusInEvent(QFocusEvent* event)
{
    // The highlighted line becomes current again, without a word: the list's own focus is what a
    // screen reader announces now.
    if (!currentIndex().isValid() && highlightedRow() >= 0)
        setCurrentQuietly(model()->index(highlightedRow(), 0));
    QListWidget::focusInEvent(event);
}

void TDirectoryListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    setCurrentQuietly(QModelIndex());
}

void TDirectoryListBox::setCurrentQuietly(const QModelIndex& index)
{
    {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    viewport()->update();
}

void TDirectoryListBox::highlight(int row)
{
    // A line is current only while the list has the focus: Qt tells a screen reader that the
    // current line is focused, and announces a line as it becomes current, which while another
    // control has the focus would make two objects say they have it.
    if (hasFocus()) {
        setCurrentRow(row);
        return;
    }
    setCurrentQuietly(QModelIndex());
    selectionModel()->select(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        runHandler([this] { openHighlighted(); });
}

void TDirectoryListBox::showLines()
{
    clear();
    for (const forms::FolderItem& line : navigation_.items()) {
        const QString text = QString::fromStdString(forms::shownName(line.text, codec_));
        auto* item = new QListWidgetItem(QIcon(picture(forms::folderPicture(line.role))), text, this);
        // A name longer than the list is wide shows whole when the pointer rests on it.
        item->setToolTip(text);
        item->setData(LevelRole, line.level);
    }
    highlight(navigation_.shownItem());
}

} // namespace brimsel::ui
