/* The floor for `vexocert hash --jsonl`: one SHA-256 per stdin line through EVP, printed as hex. */
#include <openssl/evp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void)
{
    static const char digits[] = "0123456789abcdef";
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    const EVP_MD *sha256 = EVP_sha256();
    char *line = NULL;
    size_t capacity = 0;
    ssize_t length;
    unsigned char digest[EVP_MAX_MD_SIZE];
    char hex[2 * EVP_MAX_MD_SIZE + 1];
    /* A blank line still has length 1 here, so it is hashed as empty input; only end of input or a
       read error gives -1 and stops the loop. getline reuses and grows the one buffer. */
    while ((length = getline(&line, &capacity, stdin)) > 0) {
        unsigned int size = 0;
        if (line[length - 1] == '\n')
            --length;
        EVP_DigestInit_ex(ctx, sha256, NULL);
        EVP_DigestUpdate(ctx, line, (size_t)length);
        EVP_DigestFinal_ex(ctx, digest, &size);
        for (unsigned int i = 0; i < size; ++i) {
            /* High half first: byte 0xa7 becomes digits[10] and digits[7], written as "a7". */
            hex[2 * i] = digits[digest[i] >> 4];
            hex[2 * i + 1] = digits[digest[i] & 0x0f];
        }
        hex[2 * size] = '\0';
        puts(hex);
    }
    free(line);
    EVP_MD_CTX_free(ctx);
    return 0;
}
