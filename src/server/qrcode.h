// A QR code of a text through libqrencode, as a square of modules the window paints.
#pragma once

#include <QByteArray>
#include <vector>

struct CQrCode
{
    int nWidth = 0; // modules per side; 0 when the text could not be encoded
    std::vector<bool> dark;
    bool Dark(int x, int y) const { return dark[size_t(y * nWidth + x)]; }
};

CQrCode MakeQrCode(const QByteArray& text);
