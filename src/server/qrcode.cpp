/*
 * Encodes a text with libqrencode and copies the symbol out before freeing it.
 */
#include "server/qrcode.h"

#include <qrencode.h>

CQrCode MakeQrCode(const QByteArray& text)
{
    CQrCode code;
    QRcode* pCode = QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!pCode)
        return code;
    code.nWidth = pCode->width;
    code.dark.resize(size_t(pCode->width) * size_t(pCode->width));
    // Bit 0 of a module byte is its colour; the others are flags.
    for (size_t i = 0; i < code.dark.size(); ++i)
        code.dark[i] = (pCode->data[i] & 1) != 0;
    QRcode_free(pCode);
    return code;
}
