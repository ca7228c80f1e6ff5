#pragma once

#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <type_traits>
#include <utility>

// Runs parse on pool and then apply with its result on the thread of context. The returned
// future finishes right after apply has run.
//
// The application is always queued to the thread of context, never run at once: with a
// one-thread pool each parse queues its application before the next parse starts, so the
// results of successive calls are applied in the order of the calls, also when a parse has
// already finished by the time its continuation is attached.
template <typename Parse, typename Apply>
QFuture<void> parseThenApplyInOrder(QThreadPool *pool, QObject *context, Parse parse, Apply apply) {
    using Result = std::invoke_result_t<Parse>;
    auto applied = std::make_shared<QPromise<void>>();
    applied->start();
    QFuture<void> result = applied->future();
    QtConcurrent::run(pool, std::move(parse))
        .then(QtFuture::Launch::Sync, [context, apply, applied](Result parsed) {
            QMetaObject::invokeMethod(
                context,
                [apply, applied, parsed = std::move(parsed)]() mutable {
                    apply(parsed);
                    applied->finish();
                },
                Qt::QueuedConnection);
        });
    return result;
}
