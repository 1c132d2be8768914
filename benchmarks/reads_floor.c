// SPDX-License-Identifier: MIT
// The floor of listing a folder of maps: what any program must do for
// `list --format tsv`, with nothing else. It lists the current directory
// with readdir, reads every map (open, read to the header's end, fstat,
// close) on THREADS threads, and writes one line a map, its name and size.
// With "readdir" instead of a count it only lists the folder.
//
//   reads_floor THREADS | reads_floor readdir

#include <fcntl.h>
#include <dirent.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

struct Map {
    char* name;
    long long size;
};

static struct Map* g_maps;
static size_t g_count;
static atomic_size_t g_next;

static int IsMapName(const char* name)
{
    const size_t length = strlen(name);
    return length >= 4 && (strcasecmp(name + length - 4, ".mpr") == 0 || strcasecmp(name + length - 4, ".mps") == 0);
}

// Reads until the height line, the header's last, has ended.
static void ReadHeader(int fd)
{
    char buffer[4096 + 1];
    ssize_t got;
    while ((got = read(fd, buffer, 4096)) > 0) {
        buffer[got] = '\0';
        const char* height = strstr(buffer, "\nHeight=");
        if (height && strchr(height + 1, '\n'))
            return;
    }
}

static void* ReadMaps(void* unused)
{
    (void)unused;
    for (;;) {
        const size_t index = atomic_fetch_add(&g_next, 1);
        if (index >= g_count)
            return NULL;
        struct Map* map = &g_maps[index];
        map->size = -1;
        const int fd = open(map->name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        ReadHeader(fd);
        struct stat info;
        if (fstat(fd, &info) == 0)
            map->size = (long long)info.st_size;
        close(fd);
    }
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s THREADS|readdir\n", argv[0]);
        return 2;
    }
    DIR* folder = opendir(".");
    if (!folder) {
        perror(".");
        return 1;
    }
    size_t capacity = 1024;
    g_maps = malloc(capacity * sizeof *g_maps);
    for (struct dirent* entry; (entry = readdir(folder));) {
        if (!IsMapName(entry->d_name))
            continue;
        if (g_count == capacity)
            g_maps = realloc(g_maps, (capacity *= 2) * sizeof *g_maps);
        g_maps[g_count++].name = strdup(entry->d_name);
    }
    closedir(folder);
    if (strcmp(argv[1], "readdir") == 0)
        return 0;

    const int threads = atoi(argv[1]);
    pthread_t* pool = malloc((size_t)threads * sizeof *pool);
    for (int i = 0; i < threads; ++i)
        pthread_create(&pool[i], NULL, ReadMaps, NULL);
    for (int i = 0; i < threads; ++i)
        pthread_join(pool[i], NULL);
    static char out[1 << 16];
    setvbuf(stdout, out, _IOFBF, sizeof out);
    for (size_t i = 0; i < g_count; ++i)
        printf("%s\t%lld\n", g_maps[i].name, g_maps[i].size);
    return 0;
}
