#include "DirectoryListBox.h"

#include "Pictures.h"
#include "StandardErrorReport.h"
#include "forms/DriveSelector.h"
#include "forms/FolderList.h"
#include "forms/LastFolders.h"
#include "forms/NearestFolder.h"
#include "forms/ShownPath.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace brimsel::ui {
namespace {

constexpr int ItemHeight = 16;
constexpr int IndentStep = 10;
constexpr int PathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;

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

TDirectoryListBox::TDirectoryListBox(FolderDialogState& state, QWidget* parent)
    : QListWidget(parent), state_(state),
      directory_(forms::openingFolder(state.fileSystem(), state.lastFolders().lastShown()))
{
    state_.lastFolders().rememberShown(directory_);
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString TDirectoryListBox::directory() const
{
    return QString::fromStdString(forms::shownPath(directory_, state_.codec()));
}

std::optional<platform::IoError> TDirectoryListBox::openFolder(const std::string& path)
{
    if (std::optional<platform::IoError> refused = fileSystem().changeDirectory(path))
        return refused;
    std::string reached = fileSystem().currentDirectory();
    if (reached.empty() || reached == directory_)
        return std::nullopt;
    directory_ = std::move(reached);
    state_.lastFolders().rememberShown(directory_);
    fill();
    emit changed();
    return std::nullopt;
}

void TDirectoryListBox::openHighlighted()
{
    const QListWidgetItem* item = currentItem();
    if (!item)
        return;
    if (const std::optional<platform::IoError> refused = openFolder(item->data(PathRole).toByteArray().toStdString()))
        showStandardErrorReport(QString::fromStdString(refused->text));
}

void TDirectoryListBox::showEvent(QShowEvent* event)
{
    QListWidget::showEvent(event);
    if (!filled_)
        fill();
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

void TDirectoryListBox::addItem(const QString& text, const std::string& path, int level, const QPixmap& icon)
{
    auto* item = new QListWidgetItem(QIcon(icon), text, this);
    // A name longer than the list is wide shows whole when the pointer rests on it.
    item->setToolTip(text);
    item->setData(PathRole, QByteArray::fromStdString(path));
    item->setData(LevelRole, level);
}

void TDirectoryListBox::fill()
{
    clear();
    const std::vector<forms::FolderItem> items =
        forms::folderListItems(directory_, forms::subfoldersOf(fileSystem(), directory_));
    int shownRow = -1;
    for (const forms::FolderItem& item : items) {
        Picture icon = Picture::FolderClosed;
        if (item.role == forms::FolderItem::Role::Chain)
            icon = Picture::FolderOpen;
        else if (item.role == forms::FolderItem::Role::Shown)
            icon = Picture::FolderShown, shownRow = count();
        addItem(QString::fromStdString(forms::shownName(item.text, state_.codec())), item.path, item.level,
                picture(icon));
    }
    setCurrentRow(shownRow);
    filled_ = true;
}

} // namespace brimsel::ui
