#include "DirectoryListBox.h"

#include "Pictures.h"
#include "StandardErrorReport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <filesystem>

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

QString fromPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.u8string());
}

} // namespace

TDirectoryListBox::TDirectoryListBox(platform::FileSystem& fileSystem, QWidget* parent)
    : QListWidget(parent), fileSystem_(fileSystem), directory_(fileSystem.currentDirectory())
{
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::optional<platform::IoError> TDirectoryListBox::openFolder(const std::string& path)
{
    if (std::optional<platform::IoError> refused = fileSystem_.changeDirectory(path))
        return refused;
    std::string reached = fileSystem_.currentDirectory();
    if (reached == directory_)
        return std::nullopt;
    directory_ = std::move(reached);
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
    item->setData(PathRole, QByteArray::fromStdString(path));
    item->setData(LevelRole, level);
}

QStringList TDirectoryListBox::subfolders() const
{
    QStringList names;
    const auto sieve = [](std::string_view name, platform::EntryKind kind) {
        return kind != platform::EntryKind::File && !platform::isDotEntry(name);
    };
    platform::ListingStart start = fileSystem_.list(directory_, platform::Attribute::Directory, sieve);
    if (!start.listing)
        return names;
    platform::DirEntry entry;
    while (start.listing->next(entry))
        if (entry.attributes & platform::Attribute::Directory)
            names.push_back(QString::fromStdString(entry.name));
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

void TDirectoryListBox::fill()
{
    clear();
    const std::filesystem::path shown = std::filesystem::u8path(directory_);
    std::filesystem::path reached = shown.root_path();
    std::vector<QString> chain{fromPath(reached)};
    for (const std::filesystem::path& part : shown.relative_path())
        if (!part.empty())
            chain.push_back(fromPath(part));

    const QPixmap open = picture(Picture::FolderOpen);
    int level = 0;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i, ++level) {
        if (i > 0)
            reached /= std::filesystem::u8path(chain[i].toStdString());
        addItem(chain[i], reached.u8string(), level, open);
    }
    addItem(chain.back(), directory_, level, picture(Picture::FolderShown));
    const int shownRow = count() - 1;

    const QPixmap closed = picture(Picture::FolderClosed);
    for (const QString& name : subfolders())
        addItem(name, (shown / std::filesystem::u8path(name.toStdString())).u8string(), level + 1, closed);

    setCurrentRow(shownRow);
    filled_ = true;
}

} // namespace brimsel::ui
