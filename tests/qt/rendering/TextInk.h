#pragma once

// What a text leaves on the rendered pixels of its control: its background,
// how wide its strokes are, and which columns its glyphs ink (and the blank
// columns between them).

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

// How far apart two colours are: the sum of their channels' differences.
inline int ColourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The most frequent colour within `area` of the image: the background.
inline QRgb Background(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return most != counts.end() ? most->first : QRgb{};
}

// The mean width, in device pixels, of the text's strokes across the rows of
// `area` (the whole image where empty): the runs of pixels at least half
// inked, each as long as a stroke is wide where the row crosses it. A run
// across nearly all of the text's width is an underline's, and left out.
inline double StrokeWidth(const QImage& image, QRect area, QColor text) {
    area = area.isEmpty() ? image.rect() : area.intersected(image.rect());
    const QRgb background = Background(image, area);
    const int full = std::max(1, ColourDistance(text.rgb(), background));
    const auto dark = [&](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return ColourDistance(pixel, background) * 2 >= full &&
               ColourDistance(pixel, text.rgb()) < full;
    };
    std::vector<int> runs;
    int left = area.right();
    int right = area.left();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            if (x <= area.right() && dark(x, y)) {
                ++run;
                left = std::min(left, x);
                right = std::max(right, x);
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
    }
    double total = 0;
    int counted = 0;
    for (const int run : runs) {
        if (run * 10 < (right - left + 1) * 9) {
            total += run;
            ++counted;
        }
    }
    return counted > 0 ? total / counted : 0;
}

// Which columns of a one-line text in `image` hold ink, from its first
// inked column to its last; an underline (an inked row across nearly all of
// the text) and what lies below it are left out, so that the glyphs stand
// apart.
inline std::vector<bool> InkedColumns(const QImage& image) {
    const QRgb background = Background(image, image.rect());
    const auto inked = [&](int x, int y) {
        return image.pixel(x, y) != background;
    };
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inked(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    int bottom = image.height();
    for (int y = 0; y < image.height() && bottom == image.height(); ++y) {
        int across = 0;
        for (int x = left; x <= right; ++x) {
            across += inked(x, y) ? 1 : 0;
        }
        if (right > left && across * 10 >= (right - left + 1) * 9) {
            bottom = y;
        }
    }
    std::vector<bool> columns;
    for (int x = left; x <= right; ++x) {
        bool column = false;
        for (int y = 0; y < bottom && !column; ++y) {
            column = inked(x, y);
        }
        columns.push_back(column);
    }
    return columns;
}

// The widths, in device pixels, of the runs of blank columns between the
// glyphs of a one-line text in `image` (InkedColumns).
inline std::vector<int> GlyphGaps(const QImage& image) {
    std::vector<int> gaps;
    int blank = 0;
    for (const bool column : InkedColumns(image)) {
        if (!column) {
            ++blank;
        } else if (blank > 0) {
            gaps.push_back(blank);
            blank = 0;
        }
    }
    return gaps;
}
