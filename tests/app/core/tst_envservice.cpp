/*
 * Checks how EnvService turns the command line into useFullScreen. For each table row the test
 * starts a copy of its own program with chosen arguments and an environment variable set; main()
 * sees the variable and goes to runChild() instead of Qt Test. The child prints one line, which
 * the parent compares with the expected flag, signal count and program name.
 */
#include "appenv.h"
#include "envservice.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

// Set in the copies of this program that run EnvService on a command line of the test's choice.
const char childVariable[] = "KX3_ENVSERVICE_CHILD";

// In a child: runs the service on the child's own command line and prints the flag, the
// number of change signals and the program name the application object sees.
int runChild(int argc, char *argv[]) {
    // The application object must exist before the service runs, since
    // QCoreApplication::arguments() depends on it.
    QCoreApplication app(argc, argv);
    AppEnv env;
    EnvService service(&env);
    int emitted = 0;
    QObject::connect(&env, &AppEnv::useFullScreenChanged, [&emitted] { ++emitted; });
    service.run();
    // A child with the flag given once prints "1 1 appkx3App". The parent builds its expected text
    // in the same layout, so the two must change together.
    std::printf("%d %d %s\n", int(env.useFullScreen), emitted,
                qPrintable(QCoreApplication::arguments().constFirst()));
    return 0;
}

} // namespace

class TestEnvService : public QObject {
    Q_OBJECT

private slots:
    void readsTheFullScreenFlag_data() {
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("useFullScreen");
        QTest::addColumn<int>("emitted");

        const QString flag = QStringLiteral("--use-fullscreen");
        const QString program = QStringLiteral("appkx3App");
        QTest::newRow("no arguments") << program << QStringList() << false << 0;
        QTest::newRow("flag") << program << QStringList{flag} << true << 1;
        QTest::newRow("flag among others")
            << program << QStringList{"--verbose", flag, "x"} << true << 1;
        // The value changes once but two signals are expected: one for each occurrence of the
        // flag, not one for each change of value.
        QTest::newRow("flag twice") << program << QStringList{flag, "x", flag} << true << 2;
        // This row and the next three show that an argument has to equal the flag exactly, in
        // letter case, dashes and spaces, and without a value.
        QTest::newRow("other letter case")
            << program << QStringList{"--USE-FULLSCREEN", "--Use-Fullscreen"} << false << 0;
        QTest::newRow("with a value") << program << QStringList{"--use-fullscreen=1"} << false << 0;
        QTest::newRow("single dash") << program << QStringList{"-use-fullscreen"} << false << 0;
        QTest::newRow("with spaces") << program << QStringList{" --use-fullscreen "} << false << 0;
        // The first entry of the argument list is the program name, which must not count as a flag
        // even when it reads like one.
        QTest::newRow("as program name") << flag << QStringList() << false << 0;
        QTest::newRow("as program name and argument") << flag << QStringList{flag} << true << 1;
    }
    void readsTheFullScreenFlag() {
        QFETCH(QString, programName);
        QFETCH(QStringList, arguments);
        QFETCH(bool, useFullScreen);
        QFETCH(int, emitted);

        // exec -a gives the child the chosen program name as its first argument.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(childVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // After the script, bash takes the next word as $0 and the rest as "$@". So programName
        // becomes $0, and this program's path with the test arguments becomes the command to run.
        // exec replaces the shell, so the exit code and output are the child's own. The quotes
        // keep " --use-fullscreen " in one piece with its spaces.
        child.start(QStringLiteral("/bin/bash"),
                    QStringList{"-c", "exec -a \"$0\" \"$@\"", programName,
                                QCoreApplication::applicationFilePath()} +
                        arguments);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitCode(), 0);
        const QByteArray expected = QByteArray::number(int(useFullScreen)) + ' ' +
                                    QByteArray::number(emitted) + ' ' + programName.toUtf8();
        // trimmed() removes the newline that the child prints at the end.
        QCOMPARE(child.readAllStandardOutput().trimmed(), expected);
    }

    void stopChangesNothing() {
        AppEnv env;
        EnvService service(&env);
        int emitted = 0;
        connect(&env, &AppEnv::useFullScreenChanged, this, [&emitted] { ++emitted; });
        service.stop();
        QCOMPARE(env.useFullScreen, false);
        QCOMPARE(emitted, 0);
    }
};

// The variable is checked before Qt Test sees the command line, because Qt Test would read
// arguments such as "--verbose" as its own options and stop at unknown ones. A child must not
// reach qExec() either, or it would start children of its own.
int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestEnvService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_envservice.moc"
