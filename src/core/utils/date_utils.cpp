// filled in with the certificate core
