# What a keyboard user sees of the focus, measured from the real window's pixels: screenshots of
# a control's rectangle (its extents from AT-SPI) with and without the focus, and the contrast
# ratios of WCAG 2.1 between their colours. Used by accessibility_walk.py.
import subprocess


def luminance(colour):
    """WCAG 2.1 relative luminance of an sRGB colour (r, g, b), each 0-255."""
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (channel(value) for value in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    """WCAG 2.1 contrast ratio of two colours, 1 to 21."""
    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Shot:
    """The screen's pixels in a rectangle (x, y, width, height) in desktop coordinates."""

    def __init__(self, rect):
        x, y, width, height = rect
        ppm = subprocess.run(['import', '-window', 'root', '-crop', '%dx%d+%d+%d' % (width, height, x, y),
                              '-depth', '8', 'ppm:-'], check=True, capture_output=True).stdout
        # P6, width, height, maximum, then the pixels.
        fields, offset = [], 0
        while len(fields) < 4:
            while ppm[offset:offset + 1].isspace():
                offset += 1
            end = offset
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[offset:end])
            offset = end
        self.width, self.height = int(fields[1]), int(fields[2])
        data = ppm[offset + 1:]
        self.pixels = [tuple(data[i:i + 3]) for i in range(0, 3 * self.width * self.height, 3)]

    def background(self):
        """The colour most pixels have."""
        counts = {}
        for pixel in self.pixels:
            counts[pixel] = counts.get(pixel, 0) + 1
        return max(counts, key=counts.get)

    def pixel(self, x, y):
        return self.pixels[y * self.width + x]

    def text_contrast(self, picture_width=16, edge=2):
        """The contrast of a list line's text against the line's background (its commonest colour):
        the text lies right of the picture that starts the line, and is drawn in the colour that
        stands out most there. The line's outer pixels, where a focus mark runs, are left out."""
        background = self.background()
        rows = range(edge, self.height - edge)
        drawn = [x for x in range(self.width) if any(self.pixel(x, y) != background for y in rows)]
        if not drawn:
            return 1.0
        start = drawn[0] + picture_width + 1
        return max((contrast(self.pixel(x, y), background) for x in range(start, self.width - edge) for y in rows),
                   default=1.0)


def focus_mark(focused, unfocused):
    """The pixels that show the focus, (changed, visible): how many differ between the two shots
    of one rectangle, and how many of those differ by at least 3:1 (WCAG 2.1, 1.4.11 and 2.4.7:
    the mark against what the same place shows without the focus)."""
    changed = [(one, other) for one, other in zip(focused.pixels, unfocused.pixels) if one != other]
    return len(changed), sum(1 for one, other in changed if contrast(one, other) >= 3)


def mark_needed(rect):
    """How many pixels of 3:1 a focus mark must have to be seen round a control of `rect`: a
    quarter of its outline, which a dotted rectangle inside it reaches and a faint or partial
    one does not."""
    _, _, width, height = rect
    return (width + height) // 2
