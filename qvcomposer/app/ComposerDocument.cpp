#include "ComposerDocument.h"

bool CComposerDocument::OnNewDocument() {
    m_strTitle = QStringLiteral("qvcomposer");
    m_strPathName = QStringLiteral("noname.lqd");
    m_bModified = false;
    return true;
}
