#include "app/single_copy.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace padix::app {

namespace {

constexpr quint32 kMagic = 0x50414458;  // "PADX"
constexpr quint32 kVersion = 1;
constexpr int kWaitMs = 5000;
constexpr qint64 kMaxRequest = 64 * 1024;

}  // namespace

bool lliura_a_la_copia_en_marxa(const QString& socket, const Encarrec& encarrec) {
  if (socket.isEmpty()) return false;
  QLocalSocket s;
  s.connectToServer(socket);
  if (!s.waitForConnected(kWaitMs)) return false;
  QByteArray data;
  {
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << encarrec.carpeta << encarrec.args;
  }
  QByteArray framed;
  {
    QDataStream out(&framed, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << data;
  }
  s.write(framed);
  if (!s.waitForBytesWritten(kWaitMs)) return false;
  // The running copy answers once it has the request.
  while (s.bytesAvailable() < 1) {
    if (!s.waitForReadyRead(kWaitMs)) return false;
  }
  return s.read(1) == "1";
}

CopiaUnica::CopiaUnica(QObject* parent) : QObject(parent) {}

void CopiaUnica::deliver(const Encarrec& e) {
  if (rebut) rebut(e);
}

bool CopiaUnica::escolta(const QString& socket) {
  if (socket.isEmpty()) return false;
  QLocalServer::removeServer(socket);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socket)) return false;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* c = server_->nextPendingConnection()) {
      connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
      connect(c, &QLocalSocket::readyRead, this, [this, c] {
        if (c->bytesAvailable() > kMaxRequest) {
          c->abort();
          return;
        }
        QDataStream in(c);
        in.setVersion(QDataStream::Qt_6_0);
        in.startTransaction();
        QByteArray data;
        in >> data;
        if (!in.commitTransaction()) return;  // the rest is still on its way
        QDataStream body(data);
        body.setVersion(QDataStream::Qt_6_0);
        quint32 magic = 0, version = 0;
        Encarrec e;
        body >> magic >> version >> e.carpeta >> e.args;
        if (body.status() != QDataStream::Ok || magic != kMagic || version != kVersion) {
          c->abort();
          return;
        }
        c->write("1");
        c->flush();
        c->disconnectFromServer();
        // Carried out from the event loop, after the answer has gone.
        QTimer::singleShot(0, this, [this, e] { deliver(e); });
      });
    }
  });
  return true;
}

}  // namespace padix::app
