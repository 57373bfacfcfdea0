// String table: the document string. The prompts of the commands stand in their entries of the
// command table (src/ui/commands.cpp).
#include "res/resource.h"
#include "res/resourcetables.h"

#include <QStringList>

namespace Res {

QString GetDocString(DocString part)
{
    const QStringList parts = QString::fromUtf8(DocumentString).split(QLatin1Char('\n'));
    const int nIndex = static_cast<int>(part);
    return nIndex < parts.size() ? parts.at(nIndex) : QString();
}

} // namespace Res
