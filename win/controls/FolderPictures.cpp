#include "FolderPictures.h"

#include "win/drawing/GdiObject.h"

#include <initializer_list>
#include <vector>

namespace brimsel::win {
namespace {

// The pictures are laid out on a 16 x 16 grid and scaled to the square they are drawn in.
constexpr int Grid = 16;
const COLORREF Outline = RGB(128, 96, 0);
const COLORREF Back = RGB(230, 180, 40);
const COLORREF Front = RGB(255, 220, 100);
const COLORREF Sheet = RGB(255, 255, 255);

struct GridPoint {
    int x;
    int y;
};

void fillShape(HDC dc, int left, int top, int size, std::initializer_list<GridPoint> corners, COLORREF colour)
{
    std::vector<POINT> points;
    for (const GridPoint& corner : corners)
        points.push_back(POINT{left + MulDiv(corner.x, size, Grid), top + MulDiv(corner.y, size, Grid)});
    const Brush brush(CreateSolidBrush(colour));
    const Pen pen(CreatePen(PS_SOLID, 1, Outline));
    const SelectedObject brushSelected(dc, brush.get());
    const SelectedObject penSelected(dc, pen.get());
    Polygon(dc, points.data(), static_cast<int>(points.size()));
}

} // namespace

void drawFolderPicture(HDC dc, int left, int top, int size, FolderPicture picture)
{
    // The back with its tab, as a closed folder shows it whole.
    fillShape(dc, left, top, size, {{1, 3}, {6, 3}, {7, 4}, {14, 4}, {14, 13}, {1, 13}},
              picture == FolderPicture::Closed ? Front : Back);
    if (picture == FolderPicture::Closed)
        return;
    if (picture == FolderPicture::Shown)
        fillShape(dc, left, top, size, {{4, 2}, {12, 2}, {12, 9}, {4, 9}}, Sheet);
    // The front, tipped forward.
    fillShape(dc, left, top, size, {{4, 7}, {15, 7}, {12, 13}, {1, 13}}, Front);
}

} // namespace brimsel::win
