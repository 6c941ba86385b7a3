#include "DirectoryListBox.h"

#include "Pictures.h"
#include "StandardErrorReport.h"
#include "forms/ShownPath.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace brimsel::ui {
namespace {

constexpr int ItemHeight = 16;
constexpr int IndentStep = 10;
constexpr int LevelRole = Qt::UserRole;

// Draws each item one step further in for each level of its folder below the root.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + index.data(LevelRole).toInt() * IndentStep);
        QStyledItemDelegate::paint(painter, indented, index);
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

void TDirectoryListBox::openHighlighted()
{
    if (currentRow() >= 0)
        afterMove(navigation_.openItem(static_cast<std::size_t>(currentRow())));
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
    setCurrentRow(navigation_.shownItem());
}

} // namespace brimsel::ui
