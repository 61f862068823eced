// The polkit policy of the privileged hosts writer, as built for installation.

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString cd_Policy_Dtd = QStringLiteral("/usr/share/polkit-1/policyconfig-1.dtd");

TEST(Hosts_Writer_Policy, Is_Valid_Against_Polkits_Document_Type)
{
    if (!QFile::exists(cd_Policy_Dtd)) {
        GTEST_SKIP() << "polkit's document type is not installed (package polkitd)";
    }
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--dtdvalid"), cd_Policy_Dtd,
                                              QStringLiteral(VELNOR_POLICY_FILE)});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST(Hosts_Writer_Policy, Asks_Once_For_A_While_To_Run_The_Installed_Writer)
{
    QFile file(QStringLiteral(VELNOR_POLICY_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement action = document.documentElement().firstChildElement(QStringLiteral("action"));
    EXPECT_EQ(action.attribute(QStringLiteral("id")), QStringLiteral("org.velnor.HostManager.write-hosts"));
    EXPECT_EQ(action.firstChildElement(QStringLiteral("defaults")).firstChildElement(QStringLiteral("allow_active")).text(),
              QStringLiteral("auth_admin_keep"));
    const QDomElement annotation = action.firstChildElement(QStringLiteral("annotate"));
    EXPECT_EQ(annotation.attribute(QStringLiteral("key")), QStringLiteral("org.freedesktop.policykit.exec.path"));
    EXPECT_TRUE(annotation.text().startsWith(QLatin1Char('/')));
    EXPECT_TRUE(annotation.text().endsWith(QStringLiteral("/velnor/velnor-hosts-writer")));
    // The authentication dialog shows the program's own icon, the one its desktop entry names.
    EXPECT_EQ(action.firstChildElement(QStringLiteral("icon_name")).text(), QStringLiteral("org.velnor.HostManager"));
    QStringList languages;
    for (QDomElement message = action.firstChildElement(QStringLiteral("message")); !message.isNull();
         message = message.nextSiblingElement(QStringLiteral("message"))) {
        EXPECT_TRUE(message.text().contains(QStringLiteral("/etc/hosts")));
        languages += message.attribute(QStringLiteral("xml:lang"));
    }
    EXPECT_EQ(languages, (QStringList{QString(), QStringLiteral("ko")}));
}

}  // namespace
