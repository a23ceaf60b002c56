/*
 * Answers HTTPS requests on the loopback address with a prepared reply, using a certificate made
 * on the spot. The constructor gives that certificate to the server, adds it to the process-wide
 * default TLS configuration and starts listening; the destructor puts the saved default back, so
 * servers that overlap must end in reverse order. Each connection goes to Serve, which reads the
 * reply settings when a request is complete, so they must be set before then. All of this runs
 * from Qt's event loop, which must be turning for a client to get a reply.
 */
#include "localhttpsserver.h"

#include <QSslKey>
#include <QSslSocket>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace {

QByteArray FromBio(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // Copies the bytes, which belong to the BIO, so the caller may free it afterwards.
  return QByteArray(data, int(size));
}

// A self-signed certificate for 127.0.0.1 and its private key, both as PEM.
void MakeCertificate(QByteArray& certificatePem, QByteArray& keyPem) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("cannot make a test key");
  // The field counts from zero: 2 means version 3, which extensions require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  // Clients connect by IP address, so the address must be among the alternative names; the CA
  // entries let the certificate vouch for itself.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                            std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    // Adds a copy, so ext is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signed last, because the signature covers everything set above.
  X509_sign(cert, key, EVP_sha256());
  BIO* certBio = BIO_new(BIO_s_mem());
  BIO* keyBio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(certBio, cert);
  PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
  certificatePem = FromBio(certBio);
  keyPem = FromBio(keyBio);
  BIO_free(certBio);
  BIO_free(keyBio);
  X509_free(cert);
  EVP_PKEY_free(key);
}

}  // namespace

TLocalHttpsServer::TLocalHttpsServer() : FPreviousDefault(QSslConfiguration::defaultConfiguration()) {
  QByteArray certPem, keyPem;
  MakeCertificate(certPem, keyPem);
  const QSslCertificate cert(certPem, QSsl::Pem);
  const QSslKey key(keyPem, QSsl::Ec, QSsl::Pem);

  QSslConfiguration serverSide = QSslConfiguration::defaultConfiguration();
  serverSide.setLocalCertificate(cert);
  serverSide.setPrivateKey(key);
  serverSide.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients show no certificate
  FServer.setSslConfiguration(serverSide);

  QSslConfiguration trusting = FPreviousDefault;
  trusting.addCaCertificate(cert);
  QSslConfiguration::setDefaultConfiguration(trusting);

  QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, &FServer, [this] {
    // One signal may stand for several waiting connections.
    while (QTcpSocket* socket = FServer.nextPendingConnection())
      Serve(static_cast<QSslSocket*>(socket));
  });
  // With no port given the system picks a free one, which Address reads back.
  if (!FServer.listen(QHostAddress::LocalHost)) throw std::runtime_error("cannot listen");
}

TLocalHttpsServer::~TLocalHttpsServer() {
  FServer.close();
  QSslConfiguration::setDefaultConfiguration(FPreviousDefault);
}

void TLocalHttpsServer::Answer(const QByteArray& body, int status, bool sendLength) {
  FMode = Mode::Answer;
  FBody = body;
  FStatus = status;
  FSendLength = sendLength;
}

QString TLocalHttpsServer::Address() const {
  return QStringLiteral("https://127.0.0.1:%1").arg(FServer.serverPort());
}

void TLocalHttpsServer::Serve(QSslSocket* socket) {
  auto request = std::make_shared<QByteArray>();
  QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
    *request += socket->readAll();
    // A request may arrive in pieces; the blank line ends its headers.
    if (!request->contains("\r\n\r\n")) return;
    ++FRequests;
    // "GET /latest HTTP/1.1" gives "/latest".
    FLastPath = request->split(' ').value(1);
    request->clear();
    // The request is already counted, and the connection stays open without a reply.
    if (FMode == Mode::Silent) return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(FStatus) + " Status\r\n";
    head += "Content-Type: text/plain\r\n";
    if (FSendLength) head += "Content-Length: " + QByteArray::number(FBody.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + FBody);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
  });
}
